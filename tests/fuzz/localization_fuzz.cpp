// libFuzzer target of the localisation table: the input as a downloaded
// table (lines at CR LF) and as a table file (lines at LF, CR LF or CR),
// then every text looked up in every language and filled in as the
// composite format it is ("You got {0}!").
#include <cstdint>
#include <string>

#include "core/application/fyrn_language.hpp"
#include "fuzz/fuzz_files.hpp"
#include "fuzz/fuzz_platform.hpp"
#include "persistence/model/localization_config.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/format.hpp"

namespace {

void LookUpEverything(const Persistence::LocalizationConfig& table) {
    for (const auto& [key, texts] : table.editorLanguages) {
        table.GetLocalizedString(key);
        for (FyrnCommon::FyrnLanguage language : Engine::EnumValues<FyrnCommon::FyrnLanguage>())
            if (std::optional<std::string> text = table.FindText(key, language))
                Engine::Format(*text, 12, 2.5, "text", true);
        (void)texts;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartInput();
    const std::string input(reinterpret_cast<const char*>(data), size);
    Persistence::LocalizationConfig downloaded;
    downloaded.ImportLocalizationFromUrl(input);
    LookUpEverything(downloaded);

    const std::filesystem::path file = Fuzz::ScratchDir() / "localization.tsv";
    Fuzz::WriteFile(file, input);
    Persistence::LocalizationConfig fromFile;
    fromFile.ImportLocalization(file);
    LookUpEverything(fromFile);
    return 0;
}

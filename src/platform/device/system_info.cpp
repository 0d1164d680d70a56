/*
 * Answers questions about the device from an override when one is set, and otherwise from the
 * system. The overrides sit in one shared state that a static reset empties. Without an override
 * nothing is cached: each query reads the file or the environment again. Language lookups pass the
 * locale text through LanguageOfLocale, whereas a language override is returned as given.
 */
#include "platform/device/system_info.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// Optionals tell "not set" from a set value, so a memory size of 0 or an empty text still counts
// as an override.
struct Overrides {
    std::optional<int> memory;
    std::optional<std::string> model;
    std::optional<std::string> language;
};

Overrides& State() {
    static Overrides state;
    static const bool registered = StaticReset::Register([] { state = Overrides{}; });
    (void)registered;
    return state;
}

// Strips line ends and spaces from the end but only spaces from the start; a text of nothing but
// these becomes empty.
std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// Codes must be lower case, since LanguageOfLocale lowers its input before comparing. Several
// codes may share a name, as nb, nn and no do. Chinese is absent because its name depends on more
// than the code.
struct LanguageCode {
    const char* code;
    const char* name;
};

// ISO 639-1 codes of the languages the engine names.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

}  // namespace

int SystemInfo::ReadSystemMemorySize() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    std::string unit;
    // Reads the file as triples of key, number and unit, and stops at the first one that does not
    // fit. "MemTotal: 16384000 kB" gives 16000.
    while (in >> key >> kilobytes >> unit)
        if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    return 0;
}

std::string SystemInfo::ReadDeviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in) std::getline(in, model);
    model = Trim(model);
    // An unreadable file and a blank name both end here as an empty text.
    return model.empty() ? "Linux PC" : model;
}

std::string SystemInfo::LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // Only the part before the first separator is the language: "de_DE.UTF-8" gives "de", and
        // "C.UTF-8" gives "c", which counts as English below.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (code == "zh") {
        // Searches the whole original text, with case, because the loop above cut off the region
        // and script. "zh_TW" is traditional; "zh_CN" or a bare "zh" is simplified.
        bool traditional = locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
                           locale.find("MO") != std::string_view::npos || locale.find("Hant") != std::string_view::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    if (code.empty() || code == "c" || code == "posix") return "English";
    for (const LanguageCode& l : kLanguages)
        if (code == l.code) return l.name;
    return "Unknown";
}

int SystemInfo::systemMemorySize() {
    const Overrides& s = State();
    return s.memory ? *s.memory : ReadSystemMemorySize();
}

std::string SystemInfo::deviceModel() {
    const Overrides& s = State();
    return s.model ? *s.model : ReadDeviceModel();
}

std::string SystemInfo::systemLanguage() {
    const Overrides& s = State();
    if (s.language) return *s.language;
    // In the POSIX order of precedence: the first variable that is set and not empty decides, even
    // if its language turns out to be "Unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return "English";
}

void SystemInfo::SetSystemMemorySize(int megabytes) { State().memory = megabytes; }
void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }
void SystemInfo::SetSystemLanguage(std::string language) { State().language = std::move(language); }

}  // namespace Engine

/*
 * Builds a table of texts by key and language from tab-separated lines, and looks texts up in it.
 * The import from a file and the import from text in memory both end in the overload that takes
 * lines. That overload fills languageKeys, reads the header into languagesList, then reads the
 * rows into editorLanguages; the order matters, since each later step uses the result of the one
 * before.
 */
#include "persistence/model/localization_config.hpp"

#include <fstream>
#include <stdexcept>

#include "core/application/fyrn_app.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"

namespace Persistence {
namespace {

using FyrnCommon::FyrnLanguage;
using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// Empty parts are kept so that cells hold their positions: "a\t\tb" split at a tab gives "a", ""
// and "b". The separator must not be empty, or the loop would not advance.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// The lines of a text file, each without its line end (LF, CR LF or CR);
// no empty line after a final line end.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    char c;
    bool pending = false;
    while (in.get(c)) {
        if (c == '\n' || c == '\r') {
            // Takes the LF of a CR LF pair together with its CR; left in the stream, it would
            // count as a second line end and add an empty line.
            if (c == '\r' && in.peek() == '\n') in.get();
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::string LocalizationConfig::GetLocalizedString(const std::string& key) const {
    // A missing text shows up as its own key, so the caller gets a string either way.
    return FindText(key, FyrnCommon::FyrnApplication::FyrnApp::ApplicationLanguage()).value_or(key);
}

std::optional<std::string> LocalizationConfig::FindText(const std::string& key, FyrnLanguage language) const {
    auto entry = editorLanguages.find(key);
    if (entry == editorLanguages.end()) return std::nullopt;
    auto text = entry->second.find(language);
    if (text == entry->second.end()) return std::nullopt;
    return text->second;
}

void LocalizationConfig::ImportLocalization(const std::filesystem::path& path) {
    CustomDebug::Log("Import started");
    std::optional<std::vector<std::string>> lines = ReadLines(path);
    if (!lines) {
        // Returns before the other overload clears anything, so the table of an earlier import
        // stays in place.
        CustomDebug::LogError("Localization table " + path.string() + " cannot be read");
        return;
    }
    ImportLocalization(*lines);
}

void LocalizationConfig::ImportLocalization(const std::vector<std::string>& allLines) {
    FillDefaultLanguages();
    editorLanguages.clear();
    // A header and one line of texts already make a table.
    if (allLines.size() >= 2) {
        try {
            // Both calls throw nothing away on failure: rows read before a bad one stay in
            // editorLanguages.
            ParseLanguages(allLines.front());
            ParseTsv(allLines);
        } catch (const std::exception& e) {
            CustomDebug::LogError("Localization import stopped: " + Engine::Log::Printable(e.what()));
            return;
        }
    }
    CustomDebug::Log("Import completed");
}

void LocalizationConfig::ImportLocalizationFromUrl(const std::string& csvContent) {
    CustomDebug::Log("Import started");
    // The argument is the table's content. A final CR LF produces an empty last line, which
    // ParseTsv skips.
    ImportLocalization(SplitAt(csvContent, "\r\n"));
}

void LocalizationConfig::ParseLanguages(const std::string& languages) {
    languagesList.clear();
    for (const std::string& cell : SplitAt(languages, "\t")) {
        auto known = languageKeys.find(cell);
        // A key column heading that is not in languageKeys adds nothing, so "key", "text_en",
        // "text_de" gives English, then German.
        if (known != languageKeys.end()) languagesList.push_back(known->second);
    }
}

void LocalizationConfig::ParseTsv(const std::vector<std::string>& allLines) {
    for (std::size_t i = 1; i < allLines.size(); ++i) {
        const std::string& line = allLines[i];
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(i + 1);
        if (line.find('\t') == std::string::npos) throw std::runtime_error(where + " has no tab: " + line);
        std::vector<std::string> cells = SplitAt(line, "\t");
        const std::string& key = cells.front();
        if (editorLanguages.count(key) != 0) throw std::runtime_error(where + " repeats the key " + key);
        if (languagesList.empty()) throw std::runtime_error(where + " has texts but the header names no language");
        std::map<FyrnLanguage, std::string> texts;
        // Cell 0 is the key, so cell k pairs with language k - 1. With English and German listed,
        // the row "ok", "Yes" stores the English text alone, and FindText gives none for German.
        // Cells beyond the list are dropped.
        for (std::size_t k = 1; k < cells.size() && k <= languagesList.size(); ++k)
            texts[languagesList[k - 1]] = cells[k];
        editorLanguages.emplace(key, std::move(texts));
    }
}

void LocalizationConfig::FillDefaultLanguages() {
    languageKeys.clear();
    languageKeys = {
        {"text_en", FyrnLanguage::English},
        {"text_ru", FyrnLanguage::Russian},
        {"text_de", FyrnLanguage::German},
        {"text_fr", FyrnLanguage::French},
        {"text_es", FyrnLanguage::Spanish},
        {"text_it", FyrnLanguage::Italian},
        {"text_pt", FyrnLanguage::Portuguese},
        {"text_ja", FyrnLanguage::Japanese},
        {"text_zh", FyrnLanguage::ChineseSimplified},
        {"text_ko", FyrnLanguage::Korean},
        {"text_hi", FyrnLanguage::Hindi},
        {"text_ar", FyrnLanguage::Arabic},
        {"text_uk", FyrnLanguage::Ukrainian},
    };
}

}  // namespace Persistence

#pragma once
// LocalizationConfig: the localisation table, imported from tab-separated
// text, and the lookup of a key's text in the application language.
//
// The table: line 1 is the header, whose cells are column names; every
// further line holds a text key in its first cell and the texts after it.
// The k-th text of a line belongs to the k-th header cell that is a known
// column name (languageKeys; the key column and unknown columns are
// skipped). An import starts from the default column names and an empty
// table. A line without a tab, a key seen twice, or texts while the header
// named no known column stop the import with one error line (the lines read
// before stay); "Import completed" is logged only when every line was read.
#include <boost/describe/class.hpp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/application/fyrn_language.hpp"
#include "core/singleton/settings_asset_singleton.hpp"

namespace Persistence {

class LocalizationConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<LocalizationConfig> {
public:
    // Text key -> language -> text.
    std::map<std::string, std::map<FyrnCommon::FyrnLanguage, std::string>> editorLanguages;
    // Column name of the table -> its language.
    std::map<std::string, FyrnCommon::FyrnLanguage> languageKeys;
    // The language of each text column of the last imported header, in order.
    std::vector<FyrnCommon::FyrnLanguage> languagesList;

    LocalizationConfig() { FillDefaultLanguages(); }

    // The key's text in the application language (FyrnApp), else the key.
    std::string GetLocalizedString(const std::string& key) const;
    // The key's text in a language, or none.
    std::optional<std::string> FindText(const std::string& key, FyrnCommon::FyrnLanguage language) const;

    // Imports the lines of a file (logs "Import started" first).
    void ImportLocalization(const std::filesystem::path& path);
    void ImportLocalization(const std::vector<std::string>& allLines);
    // Imports a downloaded table: its text split at each CR LF (logs
    // "Import started" first).
    void ImportLocalizationFromUrl(const std::string& csvContent);

    // The languages of a header line's known columns, in order.
    void ParseLanguages(const std::string& languages);
    // Reads every line after the first into the table; throws
    // std::runtime_error at the first bad line.
    void ParseTsv(const std::vector<std::string>& allLines);
    // The default column names ("text_en" English, ...), replacing the
    // current ones.
    void FillDefaultLanguages();

    BOOST_DESCRIBE_CLASS(LocalizationConfig, (), (editorLanguages, languageKeys, languagesList), (), ())
};

}  // namespace Persistence

#pragma once
// NuvoKitDefaultConfigImporter: the designers' sheet of the remote game
// configuration, as comma-separated text, read into the default record of
// NuvoKitDefaultConfig or into the live record the SDK holds, and the
// default record written back out as a sheet.
//
// The sheet, as read: rows of at least six cells, name, type ("INT",
// "FLOAT", "JSON" or "TEXT"), value, min, max, comment (CsvReader keeps the
// cells as written). Every row is an entry, the first one too; a row whose
// name is no field of the record (a header) is harmless.
//
// An import checks every row before it stores anything: a value that does
// not read as its type, a type that does not fit its field ("INT" for a
// text, "TEXT" for an integer, ...), a name seen twice or a short row stops
// it with one error line and leaves the record as it was. A row of any
// other type leaves its field unchanged. Fields the sheet does not name
// keep their values. Success logs "Import complete success".
//
// The sheet, as written: the header
// "min,max,comment,project_id,version_id,col_name,col_value,col_type", then
// one line per field ordered by name: min, max, comment (from the old sheet
// of the same name, else "0", "0" and ""), 0, 0, name, value, type. A value
// that holds a comma, a line break or begins with a double quote is quoted
// (its double quotes doubled). The type is "INT" for integers, "FLOAT" for
// floats and, for a text, "JSON" when the value as written begins with a
// JSON object or array ("{" or "[", after the opening quote of a quoted
// value), else "TEXT".
//
// Configuration versions shipped with the build are read from the content
// folder: the resource path P is the file content/P.csv, and a path that
// is absolute or holds ".." is refused.
#include <map>
#include <string>

#include "platform/sdk/nuvokit_game_config.hpp"

namespace Persistence {

struct ConfigData {
    std::string fieldType;
    std::string fieldValue;
    std::string minValue;
    std::string maxValue;
    std::string comment;
};

class NuvoKitDefaultConfigImporter {
public:
    static constexpr const char* EXPORT_HEADER = "min,max,comment,project_id,version_id,col_name,col_value,col_type";

    // Imports a sheet file, or the content's text asset at `path` when
    // isFromResources; nothing for an empty path. False when nothing was
    // imported (logged).
    static bool ImportCsvFromFile(const std::string& path, bool isDefaultConfig, bool shouldSaveAsset,
                                  bool isFromResources);
    // Imports into NuvoKitDefaultConfig::DefaultConfig() when
    // isDefaultConfig, else into the live record (the SDK's, which then
    // holds the result). shouldSaveAsset marks the asset changed, an editor
    // step that does nothing in the game.
    static bool ImportCsvFromText(const std::string& csvText, bool isDefaultConfig, bool shouldSaveAsset);
    // Replaces the default record.
    static void ImportFromConfig(const NuvoKit::NuvoKitGameConfig& otherConfig);
    // Writes the default record as a sheet to savePath (nothing for an
    // empty path), keeping min, max and comment of the sheet at oldFilePath.
    static void ExportCsv(const std::string& oldFilePath, const std::string& savePath);

    // The sheet by name; throws std::runtime_error for a short row, a name
    // seen twice or text the CSV reader refuses.
    static std::map<std::string, ConfigData> ParseCsv(const std::string& text);
    // The sheet of a file or of a content text asset; throws as ParseCsv,
    // and for a file that cannot be read or a refused path.
    static std::map<std::string, ConfigData> ParseScvByPath(const std::string& path, bool isFromResources);

    // Applies a sheet to a record, all rows or none: throws
    // std::runtime_error, with `target` unchanged, at the first bad row.
    static void ApplySheet(const std::map<std::string, ConfigData>& sheet, NuvoKit::NuvoKitGameConfig& target);
    // The written sheet of `config`.
    static std::string ExportText(const NuvoKit::NuvoKitGameConfig& config,
                                  const std::map<std::string, ConfigData>& oldSheet);
    // The type label of a text value as written in the sheet.
    static std::string TextTypeLabel(const std::string& writtenValue);

private:
    static std::string ReadSource(const std::string& path, bool isFromResources);
};

}  // namespace Persistence

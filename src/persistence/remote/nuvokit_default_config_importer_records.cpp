// The importer's operations on the records it serves: the settings asset's
// default record and the live record of the SDK.
#include <fstream>
#include <stdexcept>

#include "core/logging/custom_debug.hpp"
#include "persistence/remote/nuvokit_default_config.hpp"
#include "persistence/remote/nuvokit_default_config_importer.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace Persistence {
namespace {
using FyrnCommon::FyrnApplication::Debug::CustomDebug;
}  // namespace

// Errors from reading the source are caught here and errors from parsing or applying it in
// ImportCsvFromText, so a failed import logs one error line whichever stage stops it.
bool NuvoKitDefaultConfigImporter::ImportCsvFromFile(const std::string& path, bool isDefaultConfig,
                                                     bool shouldSaveAsset, bool isFromResources) {
    // An empty path returns false silently, without the error line that other failures give.
    if (path.empty()) return false;
    std::string text;
    try {
        text = ReadSource(path, isFromResources);
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("Import failed: ") + e.what());
        return false;
    }
    return ImportCsvFromText(text, isDefaultConfig, shouldSaveAsset);
}

bool NuvoKitDefaultConfigImporter::ImportCsvFromText(const std::string& csvText, bool isDefaultConfig,
                                                     bool shouldSaveAsset) {
    try {
        // The whole text is parsed before a record is touched, so a short row or a repeated name
        // throws with both records as they were.
        std::map<std::string, ConfigData> sheet = ParseCsv(csvText);
        if (isDefaultConfig) {
            // The default record is edited in place, which relies on ApplySheet leaving its target
            // unchanged when it throws.
            ApplySheet(sheet, NuvoKit::NuvoKitDefaultConfig::DefaultConfig());
        } else {
            // The live record is the SDK's; the imported copy becomes it.
            NuvoKit::NuvoKitGameConfig live = NuvoKit::NuvoKitDefaultConfig::Config();
            ApplySheet(sheet, live);
            // Reached only when ApplySheet did not throw; a bad row discards the copy and the SDK
            // keeps its record.
            NuvoKit::NuvoKitSdk::SetGameConfig(std::move(live));
        }
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("Import failed, nothing was imported: ") + e.what());
        return false;
    }
    // Marking the asset changed is an editor step; the game has nothing to do.
    (void)shouldSaveAsset;
    CustomDebug::Log("Import complete success");
    return true;
}

void NuvoKitDefaultConfigImporter::ImportFromConfig(const NuvoKit::NuvoKitGameConfig& otherConfig) {
    NuvoKit::NuvoKitDefaultConfig::SetDefaultConfig(otherConfig);
}

void NuvoKitDefaultConfigImporter::ExportCsv(const std::string& oldFilePath, const std::string& savePath) {
    try {
        std::map<std::string, ConfigData> oldSheet;
        // With no old path the map stays empty, and each field is written with min "0", max "0"
        // and an empty comment. The old sheet is read before savePath is truncated, so an error in
        // it leaves an existing target file alone.
        if (!oldFilePath.empty()) oldSheet = ParseScvByPath(oldFilePath, false);
        const std::string text = ExportText(NuvoKit::NuvoKitDefaultConfig::DefaultConfig(), oldSheet);
        if (!savePath.empty()) {
            std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
            out << text;
            // Flushing pushes the buffered text out now, so the check below sees a failed write as
            // well as a file that did not open.
            out.flush();
            if (!out) throw std::runtime_error("the sheet " + savePath + " cannot be written");
        }
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("Export failed: ") + e.what());
        return;
    }
    CustomDebug::Log("Export complete");
}

}  // namespace Persistence

#pragma once
// FyrnCommonProjectSettings: the project settings asset
// (settings/FyrnCommonProjectSettings.json) with the build number, and the
// local tool-settings file of the studio's build tools.
//
// BuildVersion is the publisher SDK's version text (from the service
// facade), a point and the build number: SDK "1.2.3" and build 45 give
// "1.2.3.45". It is shown to the player, written in the console's log file,
// and its first three parts are the build digits the save migration
// compares. It never fails: without a facade the SDK part is "0.0.0", and
// without the asset the build number is 0 (each with one error line).
// BuildVersion asks the facade, so it is defined beside it
// (persistence/api/api_service.cpp).
//
// The tool settings (EditorSettings) live in
// <data directory>/ProjectSettings/FyrnCommonProjectSettings.json. They are
// read once and cached: a missing or empty file is created holding the
// defaults; a file that cannot be read or parsed gives the defaults (one
// error line) and is left as it is. The file is written pretty-printed, to
// a temporary file beside it that is synced and renamed over it
// (Engine::DurableFile::Replace): a power loss leaves the old file or the
// new one, whole.
#include <boost/describe/class.hpp>
#include <filesystem>
#include <string>

#include "core/application/editor_settings.hpp"
#include "platform/resources/settings_asset.hpp"

namespace FYRNCommon::CommonSettings {

class FyrnCommonProjectSettings : public Engine::SettingsAsset {
public:
    static constexpr const char* EDITOR_SETTINGS_PATH = "ProjectSettings/FyrnCommonProjectSettings.json";
    // The SDK part of BuildVersion when no service facade is installed.
    static constexpr const char* MISSING_SDK_VERSION = "0.0.0";

    int buildServerNumber = 0;
    EditorSettings testSettingsToView;

    // The asset, loaded by the name "FyrnCommonProjectSettings" when not yet
    // held; none when the content has none (or it does not read).
    static FyrnCommonProjectSettings* Instance();

    static std::string BuildVersion();
    static int BuildServerNumber();
    static void SetBuildServerNumber(int value);

    // The tool settings, read once and then cached.
    static const EditorSettings& GetEditorSettings();
    static void ForceResetLocalSettings();
    // The file that holds them.
    static std::filesystem::path EditorSettingsFile();

    static bool IsNeedCheckNaming() { return GetEditorSettings().isNeedCheckNaming; }
    static bool IsNeedUseGitHookInRepository() { return GetEditorSettings().isNeedUseGitHookInRepository; }
    static bool IsNeedAutoLoadBuildOnNuvoBuilds() { return GetEditorSettings().isNeedAutoLoadBuildOnNuvoBuilds; }
    static bool ShouldAskForDebugBuild() { return GetEditorSettings().shouldAskForDebugBuild; }
    static const std::string& IosAdHocProvisionProfile() { return GetEditorSettings().iosAdHocProvisionProfile; }
    static const std::string& IosAppStoreProvisionProfile() { return GetEditorSettings().iosAppStoreProvisionProfile; }
    static const std::string& IosTeamId() { return GetEditorSettings().iosTeamId; }
    // True when the path contains any folder of subFoldersToCheck.
    static bool HasSubFolder(const std::string& path);

    // testSettingsToView becomes the tool settings.
    void LoadSettingsFromJson();
    // The tool settings become testSettingsToView and the file is written
    // anew; false (with one error line) when it cannot be written.
    bool SaveSettingsToJson();

    BOOST_DESCRIBE_CLASS(FyrnCommonProjectSettings, (), (buildServerNumber, testSettingsToView), (), ())
};

}  // namespace FYRNCommon::CommonSettings

#pragma once
// EditorSettings: the settings of the studio's build tools, kept in the
// local file "ProjectSettings/FyrnCommonProjectSettings.json" as one engine
// JSON object whose keys are the field names. The game itself only reads
// and writes the file for those tools.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace FYRNCommon::CommonSettings {

struct EditorSettings {
    bool isNeedCheckNaming = true;
    std::vector<std::string> subFoldersToCheck{"Assets/Textures",
                                               "Assets/GameArchitecture/",
                                               "Assets/Sprites",
                                               "Assets/Models",
                                               "Assets/Materials",
                                               "Assets/FyrnCommon/Sprites",
                                               "Assets/FyrnCommon/Textures",
                                               "Assets/FyrnCommon/Materials"};
    bool isNeedUseGitHookInRepository = true;
    bool isNeedAutoLoadBuildOnNuvoBuilds = true;
    bool shouldAskForDebugBuild = true;
    std::string iosAdHocProvisionProfile;
    std::string iosAppStoreProvisionProfile;
    std::string iosTeamId;
};
BOOST_DESCRIBE_STRUCT(EditorSettings, (),
                      (isNeedCheckNaming, subFoldersToCheck, isNeedUseGitHookInRepository,
                       isNeedAutoLoadBuildOnNuvoBuilds, shouldAskForDebugBuild, iosAdHocProvisionProfile,
                       iosAppStoreProvisionProfile, iosTeamId))

}  // namespace FYRNCommon::CommonSettings

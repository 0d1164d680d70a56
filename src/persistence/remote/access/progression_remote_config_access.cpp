// AbTestController's accessors of the remote records of tutorial and progression.
#include "persistence/remote/ab_test_controller_state.hpp"
#include "progression/model/cartoon_remote_config.hpp"
#include "progression/model/player_upgrades_remote_settings.hpp"
#include "progression/model/tutorial_remote_info.hpp"

namespace Persistence {

using namespace remote_detail;

// Not cached: a record parsed on each read.
auto AbTestController::PlayerSkillsRemoteSettings() -> Shared<Progression::PlayerUpgradesRemoteSettings> {
    return Parse<Progression::PlayerUpgradesRemoteSettings>(Config().player_skills_remote_settings, true);
}

auto AbTestController::CartoonRemoteConfig() -> Shared<Progression::CartoonRemoteConfig> {
    return Cached(Caches().cartoonRemoteConfig, Config().cartoon_remote_config, kPackage);
}

auto AbTestController::TutorialRemoteInfos() -> Shared<Progression::TutorialRemoteInfo> {
    return Parse<Progression::TutorialRemoteInfo>(Config().tutorials_remote_infos, kPackage);
}

}  // namespace Persistence

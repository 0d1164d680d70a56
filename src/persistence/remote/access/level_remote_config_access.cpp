// The remote-configuration accessor of the level runtime's record that
// parses its own text.
#include "level/ignore_level_overridings_remote_info.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

auto AbTestController::IgnoreLevelOverridingsRemoteInfo() -> Shared<Level::IgnoreLevelOverridingsRemoteInfo> {
    return remote_detail::CachedOwn(S().ignoreLevelOverridingsRemoteInfo,
                                    remote_detail::Config().ignore_level_overridings_remote_info);
}

}  // namespace Persistence

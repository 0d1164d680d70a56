// The remote-configuration accessors of the level runtime's records that
// parse their own text or hold level links.
#include "level/ignore_level_overridings_remote_info.hpp"
#include "level/remote_change_level_objects.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

auto AbTestController::IgnoreLevelOverridingsRemoteInfo() -> Shared<Level::IgnoreLevelOverridingsRemoteInfo> {
    return remote_detail::CachedOwn(S().ignoreLevelOverridingsRemoteInfo,
                                    remote_detail::Config().ignore_level_overridings_remote_info);
}

// Not cached: a record parsed on each read.
auto AbTestController::RemoteChangeLevelObjects() -> Shared<Level::RemoteChangeLevelObjects> {
    return remote_detail::Parse<Level::RemoteChangeLevelObjects>(remote_detail::Config().remote_change_level_objects,
                                                                 true);
}

}  // namespace Persistence

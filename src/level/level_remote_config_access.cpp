// The remote-configuration accessors of the level runtime's records that
// parse their own text or hold level links.
#include "level/ignore_level_overridings_remote_info.hpp"
#include "level/remote_change_level_objects.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

// The record is kept before it parses its text, so a later read answers the
// same record whatever the parse gave.
auto AbTestController::IgnoreLevelOverridingsRemoteInfo() -> Shared<Level::IgnoreLevelOverridingsRemoteInfo> {
    State& s = S();
    if (!s.ignoreLevelOverridingsRemoteInfo) {
        s.ignoreLevelOverridingsRemoteInfo = std::make_shared<Level::IgnoreLevelOverridingsRemoteInfo>();
        s.ignoreLevelOverridingsRemoteInfo->CreateObject(remote_detail::Config().ignore_level_overridings_remote_info);
    }
    return s.ignoreLevelOverridingsRemoteInfo;
}

// Not cached: a record parsed on each read.
auto AbTestController::RemoteChangeLevelObjects() -> Shared<Level::RemoteChangeLevelObjects> {
    return remote_detail::Parse<Level::RemoteChangeLevelObjects>(remote_detail::Config().remote_change_level_objects,
                                                                 true);
}

}  // namespace Persistence

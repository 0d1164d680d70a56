// The remote-configuration accessor of the overriding-data types that
// levels must not impose, beside the record that parses its own text.
#include "level/ignore_level_overridings_remote_info.hpp"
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

}  // namespace Persistence

// AbTestController's accessors of the remote records of units.
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

Units::VignetteRemoteInfo AbTestController::VignetteRemoteInfo() {
    State& s = Caches();
    if (!s.vignetteRemoteInfo)
        s.vignetteRemoteInfo =
            FyrnJson::GetFromJson(Config().vignette_remote_info, Units::VignetteRemoteInfo{}, kEngine);
    return *s.vignetteRemoteInfo;
}

}  // namespace Persistence

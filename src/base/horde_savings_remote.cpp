// The horde savings' getter whose default comes from the remote
// configuration (declared in base/model/horde_savings.hpp): it reads
// AbTestController, which the base runtime may call and its model may not.
#include "base/model/horde_savings.hpp"
#include "base/model/siege_horde_remote_info.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Persistence {

bool HordeSavings::IsFirstHordePassed() const {
    const auto siege = AbTestController::SiegeHordeRemoteInfo();
    return CustomPrefs::GetBool(IS_FIRST_HORDE_PASSED, !(siege && siege->shouldSkipTutorialHorde));
}

}  // namespace Persistence

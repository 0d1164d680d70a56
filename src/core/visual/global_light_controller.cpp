/*
 * Passes the switch on to mainLight and does nothing when none is set.
 */
#include "core/visual/global_light_controller.hpp"

namespace Core {

void GlobalLightController::EnableGlobalLight(bool isEnabled) {
    if (mainLight) mainLight->SetEnabled(isEnabled);
}

}  // namespace Core

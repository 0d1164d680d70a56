/*
 * Applies the remote switch in one direction only: it turns music and sound off, never back on.
 */
#include "core/runtime/sound/sound_ab_test_controller.hpp"

#include "persistence/remote/ab_test_controller.hpp"

namespace Core::Sounds {

void SoundAbTestController::Initialize() {
    if (Persistence::AbTestController::IsSoundsEnabled() || !soundManager) return;
    soundManager->SetIsMusicEnabled(false);
    soundManager->SetIsSoundEnabled(false);
}

}  // namespace Core::Sounds

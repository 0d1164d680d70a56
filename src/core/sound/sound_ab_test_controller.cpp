/*
 * Keeps one flag source shared by all controllers and applies its answer to the manager when
 * Initialize is called.
 */
#include "core/sound/sound_ab_test_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Core::Sounds {
namespace {

std::function<bool()>& Source() {
    static std::function<bool()> source;
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

void SoundAbTestController::SetRemoteSoundsEnabledSource(std::function<bool()> source) { Source() = std::move(source); }

// The source is asked anew on each call, so a changed flag shows in later calls, but sounds
// already switched off stay off.
bool SoundAbTestController::IsRemoteSoundsEnabled() { return !Source() || Source()(); }

void SoundAbTestController::Initialize() {
    if (IsRemoteSoundsEnabled() || !soundManager) return;
    soundManager->SetIsMusicEnabled(false);
    soundManager->SetIsSoundEnabled(false);
}

}  // namespace Core::Sounds

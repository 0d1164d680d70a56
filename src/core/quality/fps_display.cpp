/*
 * Passes the readout's switch through to the common prefs and smooths the unscaled frame time.
 */
#include "core/quality/fps_display.hpp"

#include "persistence/prefs/common_prefs.hpp"
#include "platform/time/time.hpp"

namespace Core {

bool FpsDisplay::IsNeedShowFps() { return Persistence::CommonPrefs::IsNeedShowFps(); }
void FpsDisplay::SetIsNeedShowFps(bool value) { Persistence::CommonPrefs::SetIsNeedShowFps(value); }

// Each call closes a tenth of the gap: from 0.020, a frame of 0.030 gives 0.021.
void FpsDisplay::Update() { deltaTime += (Engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

}  // namespace Core

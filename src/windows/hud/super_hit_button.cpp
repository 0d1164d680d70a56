/*
 * Clicks get through only while the unlock flag is set.
 */
#include "windows/hud/super_hit_button.hpp"

#include <algorithm>

namespace Windows {

void SuperHitButton::SetProgress(float value) {
    // NaN fails both comparisons and becomes 0, which locks the button.
    progress = value >= 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
    isUnlocked = progress >= 1.0f;
}

void SuperHitButton::Click() {
    if (isUnlocked) OnClick.Raise();
}

void SuperHitButton::OnPointerClick(const Engine::UI::PointerEventData& /*eventData*/) { Click(); }

}  // namespace Windows

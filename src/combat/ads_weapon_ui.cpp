/*
 * Hands both directions to one shared animation list, and reads the shown state from the object's
 * active flag instead of keeping its own.
 */
#include "combat/ads_weapon_ui.hpp"

#include <utility>

#include "platform/object/game_object.hpp"
#include "ui/animations/animation_list.hpp"

namespace Combat {

void AdsWeaponUi::Show() { UI::Show(showHideAnimations, false, nullptr); }

void AdsWeaponUi::Hide(std::function<void()> callback) { UI::Hide(showHideAnimations, false, std::move(callback)); }

bool AdsWeaponUi::IsShowed() const { return gameObject()->activeSelf(); }

}  // namespace Combat

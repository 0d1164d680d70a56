/*
 * Fills in the sticking object. StickPart ignores null, so a held piece stays, and it stores a new
 * piece before stopping its effects; Awake tolerates an absent config.
 */
#include "combat/slicing_object.hpp"

#include "units/model/stick_breaking_parts_to_weapon_config.hpp"

namespace Combat {

void StickBodyBreakingPartObject::StickPart(Units::BodyPartBone* part) {
    if (part == nullptr) return;
    stickedPart_ = Engine::Ref<Units::BodyPartBone>(part);
    part->StopEffects(true);
}

void StickBodyBreakingPartObject::Awake() {
    if (!bonesToBreakOnStick.empty()) return;
    if (const auto* config = Units::StickBreakingPartsToWeaponConfig::Instance())
        bonesToBreakOnStick = config->bonesToBreakOnStick;
}

}  // namespace Combat

#pragma once
// WeaponHolsterManager: the player's weapon slot counts, one per
// application (bound as a single, eagerly made instance). Made from the
// remote record "weapons_slots_remote_info"; each count is clamped to
// 0 .. WeaponHolsterComponent::MAX_SLOTS_COUNT with one error line, so a
// huge count cannot build that many holsters and HUD slots and a negative
// one cannot break the slot arithmetic.
//
// InitializeCharacter hands the counts to a character's holster before its
// components are initialised; AddRegularSlot (the extra-weapon-slot
// ability) adds regular slots, also to the holster of the playable
// character when there is one (PlayableCharacterInitializer).
#include "combat/model/weapons_slots_remote_info.hpp"

namespace Units {

class BaseObject;

class WeaponHolsterManager {
public:
    WeaponHolsterManager();
    explicit WeaponHolsterManager(const Combat::WeaponsSlotsRemoteInfo& remoteInfo);

    Combat::WeaponsSlotsRemoteInfo weaponsSlotsRemoteInfo;
    int RegularSlotsCount = 0;
    int CraftSlotsCount = 0;

    void InitializeCharacter(BaseObject* mainCharacter) const;
    void AddRegularSlot(int slotsCount);
};

}  // namespace Units

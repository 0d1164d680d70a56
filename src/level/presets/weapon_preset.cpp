/*
 * Puts a copy of a linked weapon template where this object stands and passes the copy's drop,
 * equip and destroy events on as its own. SetupSavedData turns a saved record into permission to
 * create or into a disabled object, both of which TryCreateWeapon checks, so the record has to be
 * applied before the creation it should govern.
 */
#include "level/presets/weapon_preset.hpp"

#include "combat/weapon.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "units/model/vocabulary/unit_type.hpp"

#ifdef HF_DEVELOPER_TOOLS
#include "combat/weapon_items.hpp"
#include "inventory/model/weapon_data.hpp"
#endif

namespace Level {

WeaponPreset::WeaponPreset() = default;
WeaponPreset::~WeaponPreset() = default;

// Saves the object's own switch, so a preset under an inactive parent still counts as enabled.
std::shared_ptr<EnabledObjectSavedData> WeaponPreset::GetDefaultData() const {
    return std::make_shared<EnabledObjectSavedData>(saveKey, gameObject() != nullptr && gameObject()->activeSelf());
}

void WeaponPreset::SetupSavedData(const EnabledObjectSavedData* record, LevelSaver* levelSaver) {
    if (record == nullptr) return;
    if (!isRewarded) {
        if (record->isEnabled)
            canCreateObject = true;
        else
            Disable();
        return;
    }
    // The saver's answer outranks the record: a one-time reward it reports inactive is disabled
    // even if the record says enabled.
    if (isOneTimeReward && levelSaver != nullptr && !levelSaver->IsOneTimeRewardedObjectActive(saveKey)) {
        Disable();
        return;
    }
    if (record->isEnabled) return;
    // A rewarded preset saved as disabled stays so only while the location is unchanged: current 3
    // and previous 3 disable it, current 3 and previous 2 leave it as it was.
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (savings.CurrentLocation() == savings.PreviousLocation()) Disable();
}

void WeaponPreset::Disable() {
    // Clearing the flag as well keeps TryCreateWeapon from creating if the object is activated
    // again later.
    canCreateObject = false;
    gameObject()->SetActive(false);
}

bool WeaponPreset::TryCreateWeapon() {
    // False also covers a weapon that already exists, so true marks only the call that created
    // one.
    if (HasWeapon() || !canCreateObject || !gameObject()->activeInHierarchy()) return false;
    Combat::Weapon* source = weaponLink.weapon.Get();
    if (source == nullptr) return false;
    Engine::Transform* own = transform();
    Combat::Weapon* created = Engine::Instantiate(source, own->position(), own->rotation(), own->parent());
    if (created == nullptr) return false;
    // The copy shares the preset's parent, so the local scale carries over unchanged.
    created->transform()->SetLocalScale(own->localScale());
    weapon = created;
    // A weapon the level places lies pickable, so its pick trigger comes
    // with its initialisation.
    created->SetIsPickable(true);
    created->Initialize(Units::UnitType::Player, isRewarded, isOneTimeReward);
    if (isRewarded)
        if (const Engine::Transform* effect = overridenRewardedEffectTransform.Get())
            created->TrySetRewardEffectPosition(effect->position());
    // Subscribed after Initialize, so events raised during it are not passed on; listeners receive
    // the preset instead of the weapon.
    dropSubscription = created->OnDrop.Subscribe([this](Combat::Weapon*) { OnDrop.Raise(this); });
    equipSubscription = created->OnEquipped.Subscribe([this](Combat::Weapon*) { OnEquipped.Raise(this); });
    destroySubscription = created->OnDestroyed.Subscribe([this](Combat::Weapon*) { OnDestroyed.Raise(this); });
    return true;
}

#ifdef HF_DEVELOPER_TOOLS
void WeaponPreset::DebugSetWeapon(const std::string& weaponKey) {
    if (const Inventory::WeaponData* data = Inventory::WeaponItems::GetData(weaponKey))
        weaponLink.weapon = data->weaponTemplate;
}
#endif

bool WeaponPreset::HasWeapon() const { return weapon.Get() != nullptr; }

bool WeaponPreset::CanPickWeapon() const { return HasWeapon() && weapon->IsPickable(); }

Combat::Weapon* WeaponPreset::Weapon() const { return weapon.Get(); }

Combat::Weapon* WeaponPreset::WeaponTemplate() const { return weaponLink.weapon.Get(); }

}  // namespace Level

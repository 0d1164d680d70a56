#pragma once
// WeaponPreset: a place in a level where a weapon lies ready to be picked
// up. It names the weapon template (WeaponLink), may offer the weapon for a
// rewarded ad (once only, with isOneTimeReward), and keeps its record under
// its save key, so a weapon taken stays gone on later visits.
//
// TryCreateWeapon creates the weapon once: not while one exists, when it
// may not (canCreateObject) or while the preset's object is inactive in
// the hierarchy. The weapon comes at the preset's pose under the preset's
// parent with the preset's local scale, is initialised for the player with
// the reward flags, has its reward effect moved to the overriding transform
// (rewarded only, when set), and its drop, equip and destroy are forwarded
// as OnDrop, OnEquipped and OnDestroyed.
//
// Saved state (EnabledObjectSavedData): a preset that is not rewarded may
// create its weapon when the record is enabled and is disabled otherwise; a
// rewarded one-time preset whose reward was taken is disabled; any other
// rewarded preset with a disabled record is disabled only when the player
// comes from the same location (the current location equals the previous
// one), so a rewarded weapon returns after a trip elsewhere. Disabled: it
// may not create its weapon and its object is switched off.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}

namespace Combat {
class Weapon;
}

namespace Level {

struct WeaponLink {
    Engine::Ref<Combat::Weapon> weapon;
};
BOOST_DESCRIBE_STRUCT(WeaponLink, (), (weapon))

class WeaponPreset : public Engine::Behaviour, public ILevelSaveObject<EnabledObjectSavedData> {
public:
    // Authored, in order.
    std::string saveKey;
    WeaponLink weaponLink;
    bool isRewarded = false;
    bool isOneTimeReward = false;
    Engine::Ref<Engine::Transform> overridenRewardedEffectTransform;

    // Each carries the preset.
    Engine::Event<WeaponPreset*> OnDestroyed;
    Engine::Event<WeaponPreset*> OnDrop;
    Engine::Event<WeaponPreset*> OnEquipped;

    WeaponPreset();
    ~WeaponPreset() override;

    // The level-save object, in slot order.
    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::Weapon; }
    std::shared_ptr<EnabledObjectSavedData> GetDefaultData() const override;
    void SetupSavedData(const EnabledObjectSavedData* record, LevelSaver* levelSaver) override;
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    // True when it created the weapon now.
    bool TryCreateWeapon();
    void SetCanCreateWeapon(bool canCreate) { canCreateObject = canCreate; }
#ifdef HF_DEVELOPER_TOOLS
    // The debug menu: the template of the weapon store's entry of that key
    // (an unknown key leaves the link as it is).
    void DebugSetWeapon(const std::string& weaponKey);
#endif

    bool IsRewarded() const { return isRewarded; }
    bool IsOneTimeReward() const { return isOneTimeReward; }
    bool CanCreateObject() const { return canCreateObject; }
    // A weapon was created and still exists.
    bool HasWeapon() const;
    // HasWeapon, and the weapon may be picked up.
    bool CanPickWeapon() const;
    Combat::Weapon* Weapon() const;
    Combat::Weapon* WeaponTemplate() const;

    BOOST_DESCRIBE_CLASS(WeaponPreset, (),
                         (saveKey, weaponLink, isRewarded, isOneTimeReward, overridenRewardedEffectTransform), (), ())

private:
    void Disable();

    Engine::Ref<Combat::Weapon> weapon;
    bool canCreateObject = true;
    Engine::Subscription dropSubscription;
    Engine::Subscription equipSubscription;
    Engine::Subscription destroySubscription;
};

}  // namespace Level

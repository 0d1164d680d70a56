#pragma once
// EquipmentGameUiPanel: the HUD silhouette of the player's equipment, held
// by the game window (which activates and deactivates its object). Each
// part shows one equipment type unequipped, equipped or damaged:
//
// - a clothes type (its group is a clothes group) is equipped while its
//   slot holds an item, and damaged while some worn record's durability
//   percent is strictly below "durabilityPercentToShowAlert" of
//   "clothes_remote_configs";
// - the Weapon part is equipped while the main character holds a weapon
//   other than its bare hands, and damaged while that weapon's durability
//   is at or below "durabilityPercentToShowAlert" of the weapon remote
//   configuration; with ATTACKS_COUNT_TO_OVERRIDE_DURABILITY attacks left or
//   fewer the threshold becomes OVERRIDEN_ATTACKS_COUNT / the attack's
//   default count (kept at the remote one for a default of 0 or less);
// - any other type (bag, accessories, armour) always shows unequipped.
//
// The panel follows the dresser's equip and unequip events, the main
// character's weapon and weapon durability changes and its clothes'
// durability changes, and leaves them all when it is destroyed.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"

namespace Units {
class BaseUnit;
class CharactersManager;
class ClothesUnitComponent;
}  // namespace Units

namespace Combat {

class EquipmentGameUiPart : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Sprite> equippedSprite;
    Engine::Ref<Engine::Sprite> unequippedSprite;
    Engine::Ref<Engine::Sprite> damagedSprite;
    std::vector<Engine::Ref<Engine::UI::Image>> equippedPartImages;

    void Equip(bool isEquipped, bool isDamaged);
    // The look last shown: 0 unequipped, 1 equipped, 2 damaged.
    int Look() const { return look_; }

    BOOST_DESCRIBE_CLASS(EquipmentGameUiPart, (), (equippedSprite, unequippedSprite, damagedSprite, equippedPartImages),
                         (), ())

private:
    int look_ = 0;
};

class EquipmentGameUiPanel : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    static constexpr int ATTACKS_COUNT_TO_OVERRIDE_DURABILITY = 5;
    static constexpr float OVERRIDEN_ATTACKS_COUNT = 1.0f;

    std::map<EquipmentType, Engine::Ref<EquipmentGameUiPart>> equipmentGameUiParts;

    ~EquipmentGameUiPanel() override;

    void Construct(Units::CharactersManager* charactersManager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateParts();
    void UpdatePart(EquipmentType type, EquipmentGameUiPart& part);

    BOOST_DESCRIBE_CLASS(EquipmentGameUiPanel, (), (equipmentGameUiParts), (), ())

private:
    void OnEquipmentChanged(EquipmentType type);
    void Leave();

    Units::CharactersManager* charactersManager_ = nullptr;
    Engine::Ref<Units::BaseUnit> baseUnit_;
    Engine::Ref<Units::ClothesUnitComponent> clothesUnitComponent_;
    Engine::Subscription equipped_;
    Engine::Subscription unequipped_;
    Engine::Subscription weaponDurabilityChanged_;
    Engine::Subscription weaponChanged_;
    Engine::Subscription clothesDurabilityChanged_;
};

}  // namespace Combat

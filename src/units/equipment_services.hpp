#pragma once
// EquipmentServices: what the weapons, holsters and clothes on a unit's body
// ask of the subsystems above the units: making a weapon item from its key
// and a weapon from its item (the weapon store and its templates), the
// player's equipment slots, the clothes configuration and a cloth's own
// modification. Start-up installs them (Game::ConnectServices); tests
// install their own. Without a source:
//   - a weapon item comes from the item factory (weapon stores only), as it
//     does in the game;
//   - no weapon is made (one error line);
//   - the equipment slots hold nothing and refuse every change;
//   - no cloth configuration, no clothes item, no cloth's own modification.
// The remote records (the clothes configuration, the weapon slots) are read
// through AbTestController where they are used.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class Transform;
}
namespace Inventory {
class IBackpackItem;
}
namespace Combat {
class IClothModification;
}

namespace Units {

class IWeapon;

// What the clothes component reads of a cloth configuration.
struct ClothInfo {
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;
    bool shouldDisableGlassesOnEquip = false;
};

struct EquipmentServices {
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    // The weapon item of the key with its additional data; none when no
    // weapon store holds the key.
    std::function<ItemPtr(const std::string& key, const std::string& savedData)> createWeaponItem;
    // The weapon of the item, created under the parent for a unit of the
    // type, initialised and holding the item; none when its template gives
    // no object.
    std::function<IWeapon*(const ItemPtr& item, Engine::Transform* parent, UnitType unitType)> createWeapon;

    // The player's equipment slots.
    std::function<bool(const ItemPtr& item)> unEquipItem;
    // Equips with source None, taking the item out of the backpack and
    // putting a replaced one in.
    std::function<bool(const ItemPtr& item)> equipItem;
    std::function<std::vector<ItemPtr>(Combat::EquipmentType type)> equippedItems;

    // The clothes: a key's configuration (none when the clothes store lacks
    // it), a clothes item of a key and the modification a cloth brings of
    // its own (none without).
    std::function<std::optional<ClothInfo>(const std::string& key)> clothInfo;
    std::function<ItemPtr(const std::string& key, Combat::EquipmentType type)> createClothesItem;
    std::function<std::shared_ptr<Combat::IClothModification>(const std::string& key)> clothModification;

    // The key of the level now running ("" without one).
    std::function<std::string()> currentLevelKey;

    static void Install(EquipmentServices services);
    static const EquipmentServices& Get();

    // The calls with their defaults.
    static ItemPtr CreateWeaponItem(const std::string& key, const std::string& savedData);
    static IWeapon* CreateWeapon(const ItemPtr& item, Engine::Transform* parent, UnitType unitType);
    static bool UnEquipItem(const ItemPtr& item);
    static bool EquipItem(const ItemPtr& item);
    static std::vector<ItemPtr> EquippedItems(Combat::EquipmentType type);
    static std::optional<ClothInfo> GetClothInfo(const std::string& key);
    static ItemPtr CreateClothesItem(const std::string& key, Combat::EquipmentType type);
    // The modification the remote clothes configuration gives the key
    // ("clothes_remote_configs"), else the cloth's own.
    static std::shared_ptr<Combat::IClothModification> ClothModification(const std::string& key);
    static std::string CurrentLevelKey();
};

}  // namespace Units

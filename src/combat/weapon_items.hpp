#pragma once
// WeaponItems: the weapon store (a settings-asset singleton) and the
// combat-wide defaults that weapons read. Each entry of `weaponsData` points
// to its weapon template; the item key is the template's weapon key, not a
// key of the asset.
//
// The entries that count are those with a template whose key no earlier
// entry has: an entry without a template, and an entry whose key repeats an
// earlier one, are left out of every answer (keys, items, random draws,
// lookups), each with one error line naming it when the store first indexes
// its entries. Lists are in authoring order.
//
// The store lives with the weapons because it reads their templates and
// records; the item factory sees it as one of its stores.
#include <boost/describe/class.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat/model/collider_info.hpp"
#include "combat/model/modificator_visual_data.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "inventory/model/i_items_store.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/weapon_data.hpp"
#include "inventory/model/weapon_trail_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Inventory {

class WeaponItems : public FyrnCommon::Singleton::SettingsAssetSingleton<WeaponItems>, public IItemsStore {
public:
    using MinMaxInt = FyrnCommon::CustomTypes::MinMaxType::MinMaxInt;
    using CommonDatasByCombatType = std::map<Units::CombatType, Combat::WeaponCommonData>;
    // Stat text -> value text, in the order of the stats.
    using WeaponStats = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* ITEM_KEY_PREFIX = "weapon_";
    static constexpr Units::UnitType WEAPON_DATA_DEFAULT_UNIT_TYPE = Units::UnitType::Player;

    DefaultWeaponInfo defaultWeaponInfo;
    // Editor-only warnings.
    std::string alertMessage;
    std::string wrongKeyAlert;
    std::vector<WeaponData> weaponsData;
    Engine::LayerMask weaponCollisionCheckLayerMask;
    std::map<Units::UnitType, CommonDatasByCombatType> weaponCommonDatasByUnits;
    Engine::LayerMask defaultEnemyLayerMask;
    Engine::Ref<Engine::GameObject> breakWeaponNotificationItemTemplate;
    // The pick trigger of a lying weapon that describes none of its own.
    std::shared_ptr<Colliders::ColliderInfos::ColliderInfo> defaultPickableWeaponInfo;
    // One default visual data per modificator kind.
    std::vector<std::shared_ptr<Combat::ModificatorVisualData>> modificatorsVisualData;

    // Weapon key -> entry, of the entries that count.
    const std::unordered_map<std::string, const WeaponData*>& WeaponsDataDictionary() const;

    std::vector<std::string> AllKeys() const override;
    BackpackItemType ItemType() const override { return BackpackItemType::Weapon; }
    Items AllItems() const override;
    const IBackpackUiItemData* GetUiData(const std::string& key) const override;
    // A weapon item, crafted when isToBackpack; none for a key without an
    // entry.
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSavedData,
                                                     bool isToBackpack) const override;
    // One entry drawn uniformly: amount 1, not crafted; an empty record for
    // a store without entries.
    ItemData RandomItem() const;
    std::vector<std::string> GetAllWeaponKeysNonCached() const;

    // Over the singleton store (none, or empty, without one).
    static const WeaponData* GetData(const std::string& weaponKey);
    static std::optional<std::string> GetKey(const WeaponData* data);
    // Up to itemsCount distinct entries in the order drawn, each with an
    // amount drawn from [minValue, maxValue), crafted.
    static std::vector<ItemData> GetRandomItems(int itemsCount, const MinMaxInt& minMaxAmountInItem);
    static std::vector<const WeaponData*> GetCommonData(const std::function<bool(const WeaponData&)>& isSuitable);
    // The unit type's table (the Player table when it has none), its entry of
    // the combat kind; none when either is missing.
    static const Combat::WeaponCommonData* GetCommonData(Units::UnitType unitType, Units::CombatType combatType);
    static std::vector<std::string> GetWeaponsKeys(Units::CombatType combatType);
    // The rows of the Damage, Durability and Speed stats of the item's
    // template (Weapon::GetStat); a stat text listed again keeps its first
    // value (one error line).
    static WeaponStats GetWeaponStats(const Weapons::Data::BackpackWeaponItem& weaponItem);

    static Engine::LayerMask WeaponCollisionCheckLayerMask();
    static Engine::LayerMask DefaultEnemyLayerMask();
    static const DefaultWeaponInfo* GetDefaultWeaponInfo();
    static Engine::Ref<Engine::GameObject> BreakWeaponNotificationItemTemplate();
    // A copy of the first default visual data whose class is exactly
    // `type`; none without a store or such an entry.
    static std::shared_ptr<Combat::ModificatorVisualData> GetWeaponModificatorVisualData(const std::type_info& type);

    BOOST_DESCRIBE_CLASS(WeaponItems, (),
                         (defaultWeaponInfo, alertMessage, wrongKeyAlert, weaponsData, weaponCollisionCheckLayerMask,
                          weaponCommonDatasByUnits, defaultEnemyLayerMask, breakWeaponNotificationItemTemplate,
                          defaultPickableWeaponInfo, modificatorsVisualData),
                         (), ())

private:
    struct Entry {
        std::string key;  // the template's weapon key
        const WeaponData* data = nullptr;
    };
    // The entries that count, in authoring order.
    const std::vector<Entry>& Entries() const;

    mutable bool isIndexed_ = false;
    mutable std::vector<Entry> entries_;
    mutable std::unordered_map<std::string, const WeaponData*> dictionary_;
};

}  // namespace Inventory

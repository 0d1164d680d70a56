/*
 * Serves weapon lookups, lists, random draws and stats from the authored entries of the store.
 * Instance methods go through Entries, which builds the index once on first use; the static ones
 * first fetch the singleton and answer with null or an empty value without it. Item creation and
 * the key lookups share the dictionary, while lists and draws walk the ordered entries. Both hold
 * pointers into weaponsData, so that vector must not be changed once the index exists.
 */
#include "combat/weapon_items.hpp"

#include <set>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/log/log.hpp"

namespace Inventory {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// How an entry is named in an error line: its weapon name and its place.
std::string EntryName(const WeaponData& entry, std::size_t index) {
    return "entry " + std::to_string(index) + " (" + Engine::Log::Printable(entry.weaponName) + ")";
}

}  // namespace

// Builds the ordered list and the dictionary in one pass, so that they hold the same keys. With
// templates keyed a, a, b the result is a (entry 0) and b (entry 2), and the error line names
// entry 1, since places count from zero in weaponsData.
const std::vector<WeaponItems::Entry>& WeaponItems::Entries() const {
    if (!isIndexed_) {
        // Marks the index as built for good: the error lines come once, and entries added to
        // weaponsData later are not picked up.
        isIndexed_ = true;
        for (std::size_t i = 0; i < weaponsData.size(); ++i) {
            const WeaponData& entry = weaponsData[i];
            const Combat::Weapon* weapon = entry.weaponTemplate.Get();
            if (weapon == nullptr) {
                CustomDebug::LogError("WeaponItems: " + EntryName(entry, i) +
                                      " has no weapon template; it is left out");
                continue;
            }
            // The emplace is both the duplicate test and the insertion; it has to precede the
            // push_back so that a repeated key reaches neither container.
            if (!dictionary_.emplace(weapon->weaponKey, &entry).second) {
                CustomDebug::LogError("WeaponItems: " + EntryName(entry, i) + " repeats the weapon key " +
                                      Engine::Log::Printable(weapon->weaponKey) + "; the first entry is kept");
                continue;
            }
            entries_.push_back({weapon->weaponKey, &entry});
        }
    }
    return entries_;
}

const std::unordered_map<std::string, const WeaponData*>& WeaponItems::WeaponsDataDictionary() const {
    // Called for its effect: the dictionary is empty until Entries has run.
    Entries();
    return dictionary_;
}

std::vector<std::string> WeaponItems::AllKeys() const { return GetAllWeaponKeysNonCached(); }

// Makes new items on each call, each with amount 1 and no saved data, so callers can change them
// without touching the store.
IItemsStore::Items WeaponItems::AllItems() const {
    Items items;
    for (const Entry& entry : Entries())
        items.push_back(std::make_shared<Weapons::Data::BackpackWeaponItem>(entry.key, 1, ""));
    return items;
}

const IBackpackUiItemData* WeaponItems::GetUiData(const std::string& key) const {
    auto it = WeaponsDataDictionary().find(key);
    return it == WeaponsDataDictionary().end() ? nullptr : it->second;
}

std::shared_ptr<IBackpackItem> WeaponItems::TryCreateInstance(const std::string& key, int amount,
                                                              const std::string& additionalSavedData,
                                                              bool isToBackpack) const {
    // The key is checked before the item is made, so no item arises for a key that the index left
    // out.
    if (GetUiData(key) == nullptr) return nullptr;
    auto item = std::make_shared<Weapons::Data::BackpackWeaponItem>(key, amount, additionalSavedData);
    if (isToBackpack) item->SetCrafted();
    return item;
}

ItemData WeaponItems::RandomItem() const {
    std::vector<std::size_t> drawn = detail::DrawDistinctIndices(Entries().size(), 1);
    // With no entries nothing is drawn, and front() on the empty draw would be undefined.
    if (drawn.empty()) return ItemData();
    return ItemData(Entries()[drawn.front()].key, 1, BackpackItemType::Weapon, false, "");
}

std::vector<std::string> WeaponItems::GetAllWeaponKeysNonCached() const {
    std::vector<std::string> keys;
    for (const Entry& entry : Entries()) keys.push_back(entry.key);
    return keys;
}

const WeaponData* WeaponItems::GetData(const std::string& weaponKey) {
    const WeaponItems* store = Instance();
    if (store == nullptr) return nullptr;
    auto it = store->WeaponsDataDictionary().find(weaponKey);
    return it == store->WeaponsDataDictionary().end() ? nullptr : it->second;
}

// Compares addresses, not contents: a copy of an entry has no key here, nor has an entry that the
// index left out.
std::optional<std::string> WeaponItems::GetKey(const WeaponData* data) {
    const WeaponItems* store = Instance();
    if (store == nullptr || data == nullptr) return std::nullopt;
    for (const Entry& entry : store->Entries())
        if (entry.data == data) return entry.key;
    return std::nullopt;
}

std::vector<ItemData> WeaponItems::GetRandomItems(int itemsCount, const MinMaxInt& minMaxAmountInItem) {
    std::vector<ItemData> items;
    const WeaponItems* store = Instance();
    if (store == nullptr) return items;
    // The draw is over positions in the indexed entries, so a repeated key in the asset doesn't
    // raise a weapon's chance.
    for (std::size_t index : detail::DrawDistinctIndices(store->Entries().size(), itemsCount))
        items.emplace_back(store->Entries()[index].key, minMaxAmountInItem.RandomValue(), BackpackItemType::Weapon,
                           true, "");
    return items;
}

std::vector<const WeaponData*> WeaponItems::GetCommonData(const std::function<bool(const WeaponData&)>& isSuitable) {
    std::vector<const WeaponData*> suitable;
    const WeaponItems* store = Instance();
    if (store == nullptr) return suitable;
    for (const Entry& entry : store->Entries())
        if (isSuitable(*entry.data)) suitable.push_back(entry.data);
    return suitable;
}

const Combat::WeaponCommonData* WeaponItems::GetCommonData(Units::UnitType unitType, Units::CombatType combatType) {
    const WeaponItems* store = Instance();
    if (store == nullptr) return nullptr;
    auto table = store->weaponCommonDatasByUnits.find(unitType);
    // The fallback replaces a missing table only. A unit type that has a table without this combat
    // kind gets null, even when the Player table has that kind.
    if (table == store->weaponCommonDatasByUnits.end())
        table = store->weaponCommonDatasByUnits.find(WEAPON_DATA_DEFAULT_UNIT_TYPE);
    if (table == store->weaponCommonDatasByUnits.end()) return nullptr;
    auto entry = table->second.find(combatType);
    // Points into the store's own map, so the record is shared and not owned by the caller.
    return entry == table->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> WeaponItems::GetWeaponsKeys(Units::CombatType combatType) {
    std::vector<std::string> keys;
    const WeaponItems* store = Instance();
    if (store == nullptr) return keys;
    for (const Entry& entry : store->Entries()) {
        const Combat::Weapon* weapon = entry.data->weaponTemplate.Get();
        if (weapon != nullptr && weapon->CombatType() == combatType) keys.push_back(entry.key);
    }
    return keys;
}

WeaponItems::WeaponStats WeaponItems::GetWeaponStats(const Weapons::Data::BackpackWeaponItem& weaponItem) {
    WeaponStats stats;
    const WeaponData* data = GetData(weaponItem.key);
    Combat::Weapon* weapon = data == nullptr ? nullptr : data->weaponTemplate.Get();
    if (weapon == nullptr) return stats;
    // One set serves all three stats, so a text given by Damage and again by Speed counts as a
    // repeat. The order Damage, Durability, Speed decides which value stays: for rows (x, 5) then
    // (x, 7) the result holds x once, with 5.
    std::set<std::string> names;
    for (Combat::WeaponStatType type :
         {Combat::WeaponStatType::Damage, Combat::WeaponStatType::Durability, Combat::WeaponStatType::Speed}) {
        const std::shared_ptr<const UI::IStatInfo> info = weapon->GetStat(type);
        // A stat the weapon doesn't give is skipped, and the others still add their rows.
        if (info == nullptr) continue;
        for (const auto& [stat, value] : info->GetStatInfo()) {
            if (!names.insert(stat).second) {
                CustomDebug::LogError("WeaponItems: the stat " + Engine::Log::Printable(stat) + " of " +
                                      Engine::Log::Printable(weaponItem.key) +
                                      " is listed again; its first value is kept");
                continue;
            }
            stats.emplace_back(stat, value);
        }
    }
    return stats;
}

Engine::LayerMask WeaponItems::WeaponCollisionCheckLayerMask() {
    const WeaponItems* store = Instance();
    return store == nullptr ? Engine::LayerMask() : store->weaponCollisionCheckLayerMask;
}

Engine::LayerMask WeaponItems::DefaultEnemyLayerMask() {
    const WeaponItems* store = Instance();
    return store == nullptr ? Engine::LayerMask() : store->defaultEnemyLayerMask;
}

const DefaultWeaponInfo* WeaponItems::GetDefaultWeaponInfo() {
    const WeaponItems* store = Instance();
    return store == nullptr ? nullptr : &store->defaultWeaponInfo;
}

Engine::Ref<Engine::GameObject> WeaponItems::BreakWeaponNotificationItemTemplate() {
    const WeaponItems* store = Instance();
    return store == nullptr ? Engine::Ref<Engine::GameObject>() : store->breakWeaponNotificationItemTemplate;
}

std::shared_ptr<Combat::ModificatorVisualData> WeaponItems::GetWeaponModificatorVisualData(const std::type_info& type) {
    const WeaponItems* store = Instance();
    if (store == nullptr) return nullptr;
    for (const auto& visual : store->modificatorsVisualData) {
        if (visual == nullptr) continue;
        // typeid on a reference to the object yields its runtime class, so an entry of a derived
        // class doesn't match a request for its base.
        const Combat::ModificatorVisualData& data = *visual;
        // Handing out a copy keeps the authored default unchanged when the caller edits its visual
        // data.
        if (typeid(data) == type) return visual->Copy();
    }
    return nullptr;
}

}  // namespace Inventory

namespace Combat {

// Lets code in Combat get a default by class without naming the store; null passes through when
// there is none.
std::shared_ptr<ModificatorVisualData> ModificatorVisualData::CopyDefault(const std::type_info& type) {
    return Inventory::WeaponItems::GetWeaponModificatorVisualData(type);
}

}  // namespace Combat

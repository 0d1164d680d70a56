/*
 * Works out which item keys a level can drop by laying remote entries over the authored drop
 * lists. ItemsDropChances runs one pass for looting objects, if asked, and one for enemy presets;
 * both work on copies and add to the same set, so a key that one pass drops can still come in
 * through the other.
 */
#include "level/model/level_data.hpp"

#include "level/model/i_loot_overriding_data.hpp"
#include "level/model/level_remote_info.hpp"

namespace Level {
namespace {

void AddItems(const std::vector<ObjectItemsDropData>& entries, std::set<std::string>& set) {
    for (const ObjectItemsDropData& entry : entries)
        if (entry.isEnabled)
            for (const Inventory::ItemData& item : entry.items) set.insert(item.itemKey);
}

void AddLootingItemsDropChances(const std::vector<ObjectItemsDropData>& authored,
                                const std::vector<LootingObjectRemoteInfo>* remote, std::set<std::string>& set) {
    // Walks the authored entries, so a remote entry whose id was not authored adds nothing. With
    // A{wood} and B{iron} authored, a remote inactive A leaves {iron}, and a remote active A{gold}
    // gives {gold, iron}, even if A was authored as disabled.
    std::vector<ObjectItemsDropData> used;
    for (const ObjectItemsDropData& entry : authored) {
        const LootingObjectRemoteInfo* match = nullptr;
        if (remote != nullptr)
            for (const LootingObjectRemoteInfo& info : *remote)
                if (info.id == entry.objectId) {
                    match = &info;
                    break;
                }
        if (match == nullptr)
            used.push_back(entry);
        else if (match->isActive)
            used.emplace_back(entry.objectId, true, match->items);
    }
    AddItems(used, set);
}

// The items of the first loot override among the overriding data; none
// without one.
std::vector<Inventory::ItemData> LootOverrideItems(const EnemyPresetRemoteInfo& info) {
    // A null element fails the cast and is passed over.
    for (const std::shared_ptr<Units::IOverridingData>& data : info.overridingData)
        if (const auto* loot = dynamic_cast<const ILootOverridingData*>(data.get())) return loot->StoredItems();
    return {};
}

void AddEnemyPresetLootingItemsDropChances(const std::vector<ObjectItemsDropData>& authored,
                                           const std::vector<EnemyPresetRemoteInfo>* remote,
                                           std::set<std::string>& set) {
    std::vector<ObjectItemsDropData> used = authored;
    if (remote != nullptr) {
        for (const EnemyPresetRemoteInfo& info : *remote) {
            std::vector<Inventory::ItemData> items = LootOverrideItems(info);
            // Searched afresh for each remote entry because emplace_back may move the elements.
            // Entries added earlier are found too, so for a repeated id the last remote entry
            // wins, unlike looting objects, where the first does.
            ObjectItemsDropData* entry = nullptr;
            for (ObjectItemsDropData& candidate : used)
                if (candidate.objectId == info.id) {
                    entry = &candidate;
                    break;
                }
            if (entry != nullptr) {
                entry->isEnabled = info.isActive;
                // Replaces the authored items even with an empty list: an active preset without a
                // loot override drops nothing.
                entry->items = std::move(items);
            } else {
                used.emplace_back(info.id, info.isActive, std::move(items));
            }
        }
    }
    AddItems(used, set);
}

}  // namespace

std::set<std::string> LevelData::ItemsDropChances(const LevelRemoteInfo* remoteInfo,
                                                  bool shouldGetLootingObjectItems) const {
    std::set<std::string> set;
    if (shouldGetLootingObjectItems)
        AddLootingItemsDropChances(lootingObjectsDropData,
                                   remoteInfo != nullptr ? &remoteInfo->lootingObjectsRemoteInfos : nullptr, set);
    AddEnemyPresetLootingItemsDropChances(enemyPresetsDropData,
                                          remoteInfo != nullptr ? &remoteInfo->enemyPresetRemoteInfos : nullptr, set);
    return set;
}

}  // namespace Level

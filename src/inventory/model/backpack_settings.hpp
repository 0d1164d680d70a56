#pragma once
// BackpackSettings: the settings asset of the inventory (a settings-asset
// singleton, settings/BackpackSettings.json): the lost backpack, the slot
// views of the backpack windows and the slide feedback of slots, each handed
// out as a copy (the defaults when there is no asset); and, through static
// members, the capacities of the pockets, the base storage and the VIP
// storage and the stack rules.
//
// StacksRemoteInfo is the remote record "stacks_remote_info", read once per
// run on the first request and kept; a change of the remote value takes
// effect on the next start.
//
// The stack limit of an item in a container of a storage type:
// 1. the first per-key entry (itemToSlotInfo) of the item's key, when its
//    limit is above 0;
// 2. else the item kind's entry in the VIP table (for a storage type with
//    the VipStorage bit) or in the kind table; a kind without an entry has
//    limit 1. A kind-table limit below 1 reads as 1, with one error line per
//    kind and storage type: the stack-aware add would never finish with it.
//
// The base storage's capacity is the remote record
// "player_base_storage_info", read again on every request (0 slots, not
// growing, without one); the VIP storage's is the VIP record's vipStorage
// (0 slots without it), a record AbTestController keeps for the process.
//
// The static members that read the remote configuration (the capacities,
// StacksRemoteInfo and GetStacks) go through AbTestController, so they are
// defined in the inventory runtime (inventory/backpack_settings_remote.cpp):
// only runtime code calls them.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton/settings_asset_singleton.hpp"
#include "inventory/model/backpack_ui_settings.hpp"
#include "inventory/model/lost_backpack_looting_info.hpp"
#include "inventory/model/stacks_remote_info.hpp"
#include "inventory/model/storage_type.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "ui/model/slide_slot_settings.hpp"

namespace Inventory {

class IBackpackItem;

class BackpackSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<BackpackSettings> {
public:
    Inventory::LostBackpackLootingInfo lostBackpackLootingInfo;
    Inventory::BackpackUiSettings backpackUiSettings;
    UI::SlideSlotSettings slideSlotSettings;

    static Inventory::LostBackpackLootingInfo LostBackpackLootingInfo();
    static Inventory::BackpackUiSettings BackpackUiSettings();
    static UI::SlideSlotSettings SlideSlotSettings();

    static BackpackInfo PlayerHomeStorageInfo();
    static BackpackInfo PlayerVipStorageInfo();

    static std::shared_ptr<const Inventory::StacksRemoteInfo> StacksRemoteInfo();
    // The pockets' capacity; none when the record carries none.
    static std::optional<BackpackInfo> PocketsBackpackInfo();

    static int GetStacks(const IBackpackItem& item, StorageType storageType);
    // The limit of a new item of the key (amount 1, no additional data, not
    // crafted); a key no store knows has only its per-key entry, else 1.
    static int GetStacks(const std::string& itemKey, StorageType storageType);

    BOOST_DESCRIBE_CLASS(BackpackSettings, (), (lostBackpackLootingInfo, backpackUiSettings, slideSlotSettings), (), ())
};

}  // namespace Inventory

// The capacities and the stack rules of BackpackSettings (declared in
// inventory/model/backpack_settings.hpp): they read the remote
// configuration through AbTestController, which the inventory runtime may
// call and its model may not.
#include <set>
#include <utility>

#include "core/logging/custom_debug.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

struct State {
    std::shared_ptr<const Inventory::StacksRemoteInfo> stacksRemoteInfo;
    // The kinds and storage types whose limit below 1 was logged.
    std::set<std::pair<BackpackItemType, StorageType>> loggedLimits;
};

State& S() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

// The per-key limit of the key when it is above 0.
std::optional<int> KeyLimit(const Inventory::StacksRemoteInfo& info, const std::string& itemKey) {
    for (const BackPackSlotInfo& slot : info.itemToSlotInfo) {
        if (slot.key != itemKey) continue;
        if (slot.info.stackCount > 0) return slot.info.stackCount;
        return std::nullopt;
    }
    return std::nullopt;
}

// A member name, or the number of a value that names no member.
template <class E>
std::string NameOf(E value) {
    std::string_view name = Engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

int KindLimit(const Inventory::StacksRemoteInfo& info, BackpackItemType itemType, StorageType storageType) {
    const auto& table =
        HasStorage(storageType, StorageType::VipStorage) ? info.itemTypeToVipStackInfo : info.itemTypeToStackInfo;
    auto it = table.find(itemType);
    if (it == table.end()) return 1;
    const int limit = it->second.stackCount;
    if (limit >= 1) return limit;
    if (S().loggedLimits.emplace(itemType, storageType).second) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "stacks_remote_info: the stack limit " + std::to_string(limit) + " of " + NameOf(itemType) +
            " in the storage " + NameOf(storageType) + " is below 1; 1 is used");
    }
    return 1;
}

}  // namespace

// AbTestController answers a record at its defaults for a missing value.
BackpackInfo BackpackSettings::PlayerHomeStorageInfo() {
    return *Persistence::AbTestController::PlayerBaseStorageInfo();
}

BackpackInfo BackpackSettings::PlayerVipStorageInfo() {
    return Persistence::AbTestController::VipRemoteInfo()->vipStorage.value_or(BackpackInfo{});
}

std::shared_ptr<const StacksRemoteInfo> BackpackSettings::StacksRemoteInfo() {
    State& state = S();
    if (state.stacksRemoteInfo == nullptr) state.stacksRemoteInfo = Persistence::AbTestController::StacksRemoteInfo();
    return state.stacksRemoteInfo;
}

std::optional<BackpackInfo> BackpackSettings::PocketsBackpackInfo() { return StacksRemoteInfo()->pocketsBackpackInfo; }

int BackpackSettings::GetStacks(const IBackpackItem& item, StorageType storageType) {
    const std::shared_ptr<const Inventory::StacksRemoteInfo> info = StacksRemoteInfo();
    if (std::optional<int> limit = KeyLimit(*info, item.Key())) return *limit;
    return KindLimit(*info, item.BackpackItemType(), storageType);
}

int BackpackSettings::GetStacks(const std::string& itemKey, StorageType storageType) {
    const std::shared_ptr<IBackpackItem> item = ItemsFactory::CreateBackPackItem(itemKey, 1, "", false);
    if (item != nullptr) return GetStacks(*item, storageType);
    return KeyLimit(*StacksRemoteInfo(), itemKey).value_or(1);
}

}  // namespace Inventory

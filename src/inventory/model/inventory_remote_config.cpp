/*
 * Keeps one set of reader functions for remote records and answers each getter by calling the
 * matching reader at that moment, so nothing read is cached here. A missing reader, or one that
 * returns null, yields a default-built record, so the record getters never return null.
 */
#include "inventory/model/inventory_remote_config.hpp"

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

InventoryRemoteConfig::Sources& Installed() {
    static InventoryRemoteConfig::Sources sources;
    // A static initialiser runs once, so the reset handler is registered on the first call only,
    // however often the readers are looked up.
    static const bool registered = Engine::StaticReset::Register([] { sources = {}; });
    (void)registered;
    return sources;
}

template <class T, class F>
std::shared_ptr<const T> ReadOrDefault(const F& source) {
    // An empty std::function throws when called, hence the test before the call.
    std::shared_ptr<T> record = source ? source() : nullptr;
    if (record == nullptr) return std::make_shared<const T>();
    return record;
}

}  // namespace

void InventoryRemoteConfig::SetSources(Sources sources) { Installed() = std::move(sources); }

// Inside the member function the bare name means the method, so the record type needs its
// namespace.
std::shared_ptr<const StacksRemoteInfo> InventoryRemoteConfig::StacksRemoteInfo() {
    return ReadOrDefault<Inventory::StacksRemoteInfo>(Installed().stacksRemoteInfo);
}

std::shared_ptr<const NonRemovableBackpackItemsRemoteInfo>
InventoryRemoteConfig::NonRemovableBackpackItemsRemoteInfo() {
    return ReadOrDefault<Inventory::NonRemovableBackpackItemsRemoteInfo>(
        Installed().nonRemovableBackpackItemsRemoteInfo);
}

BackpackInfo InventoryRemoteConfig::PlayerBaseStorageInfo() {
    // Copied out because the temporary pointer may be the record's last owner.
    return *ReadOrDefault<BackpackInfo>(Installed().playerBaseStorageInfo);
}

std::optional<BackpackInfo> InventoryRemoteConfig::VipStorageInfo() {
    return Installed().vipStorageInfo ? Installed().vipStorageInfo() : std::nullopt;
}

std::shared_ptr<const BackpackInteractionsRemoteSettings> InventoryRemoteConfig::BackpackInteractionsRemoteSettings() {
    return ReadOrDefault<Inventory::BackpackInteractionsRemoteSettings>(Installed().backpackInteractionsRemoteSettings);
}

int InventoryRemoteConfig::MissionNumberForCanDeleteFromBackpack() {
    return Installed().missionNumberForCanDeleteFromBackpack ? Installed().missionNumberForCanDeleteFromBackpack() : 0;
}

}  // namespace Inventory

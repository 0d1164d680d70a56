/*
 * Passes three questions about the game state to callbacks kept in one function-local static,
 * which the static reset empties again, and falls back to a fixed answer where a callback is
 * empty.
 */
#include "inventory/storage/player_storage_services.hpp"

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

PlayerStorageServices::Sources& Installed() {
    static PlayerStorageServices::Sources sources;
    static const bool registered = Engine::StaticReset::Register([] { sources = {}; });
    (void)registered;
    return sources;
}

}  // namespace

void PlayerStorageServices::SetSources(Sources sources) { Installed() = std::move(sources); }

bool PlayerStorageServices::IsPlayerBaseScene() {
    return Installed().isPlayerBaseScene && Installed().isPlayerBaseScene();
}

bool PlayerStorageServices::IsCurrentMissionLocal() {
    // A missing source has to answer true, so the empty check is negated.
    return !Installed().isCurrentMissionLocal || Installed().isCurrentMissionLocal();
}

std::shared_ptr<IBackpackItem> PlayerStorageServices::EquippedBackpack() {
    if (!Installed().equippedBackpack) return nullptr;
    return Installed().equippedBackpack();
}

}  // namespace Inventory

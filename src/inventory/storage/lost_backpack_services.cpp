/*
 * Forwards each call to the function installed for it through SetSources; without one, the call
 * gives an empty list or null, or does nothing. The functions live in one static object, which the
 * static reset puts back to empty.
 */
#include "inventory/storage/lost_backpack_services.hpp"

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

LostBackpackServices::Sources& Installed() {
    static LostBackpackServices::Sources sources;
    static const bool registered = Engine::StaticReset::Register([] { sources = {}; });
    (void)registered;
    return sources;
}

}  // namespace

// Replaces the whole set: a function left empty here also removes the one installed before.
void LostBackpackServices::SetSources(Sources sources) { Installed() = std::move(sources); }

std::vector<BackpackSavedObject> LostBackpackServices::EquippedSaveData() {
    return Installed().equippedSaveData ? Installed().equippedSaveData() : std::vector<BackpackSavedObject>{};
}

std::vector<std::string> LostBackpackServices::EquippedItemKeys() {
    return Installed().equippedItemKeys ? Installed().equippedItemKeys() : std::vector<std::string>{};
}

void LostBackpackServices::UndressOnLose() {
    if (Installed().undressOnLose) Installed().undressOnLose();
}

void LostBackpackServices::SaveEquipment() {
    if (Installed().saveEquipment) Installed().saveEquipment();
}

// Null can mean that no source is installed or that the source made nothing.
ILostBackpack* LostBackpackServices::CreateLostBackpack(Engine::GameObject& levelRoot, const glm::vec3& position) {
    return Installed().createLostBackpack ? Installed().createLostBackpack(levelRoot, position) : nullptr;
}

void LostBackpackServices::ShowMarkers(LevelObjects::LootingObject& lootingObject) {
    if (Installed().showMarkers) Installed().showMarkers(lootingObject);
}

void LostBackpackServices::HideMarkers() {
    if (Installed().hideMarkers) Installed().hideMarkers();
}

}  // namespace Inventory

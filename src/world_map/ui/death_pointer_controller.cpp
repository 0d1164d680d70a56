/*
 * Turns the saved death level into targets, by one of two paths that both start with Clear. The
 * map path yields at most one target and sets isShowPointer, and Update then passes it to the
 * window each frame. The level path may yield several targets, sets isLostBackpackOnSubLevel
 * instead and hands them to the markers manager, so Update stays out of it. After any request at
 * most one of the two flags is set.
 */
#include "world_map/ui/death_pointer_controller.hpp"

#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/lost_backpack_looting_info.hpp"
#include "inventory/model/player_death_info.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/transform.hpp"
#include "progression/markers_manager.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/death_windows.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/i_death_pointer_map.hpp"

namespace WorldMap {
namespace {

constexpr int kArrowsPriority = 50;

}  // namespace

std::string DeathPointerController::DeathLevelKey() {
    return Persistence::SaveManager::LevelSavings().PlayerDeathLevelKey();
}

// The flag records that the markers user is registered, so repeated calls unregister it once. The
// window reference is kept, as it does not depend on the targets.
void DeathPointerController::Clear() {
    targets.clear();
    isShowPointer = false;
    if (isLostBackpackOnSubLevel) {
        isLostBackpackOnSubLevel = false;
        Progression::MarkersManager::UnregisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY);
    }
}

void DeathPointerController::TryShowPointer(IDeathPointerMap& map) {
    Clear();
    const std::string deathLevel = DeathLevelKey();
    if (deathLevel.empty()) return;
    const LocationType location = LevelLocationsDataHandler::GetLocationByLevel(deathLevel);
    const std::optional<std::string> current = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false);
    if (!current || current->empty()) return;
    std::string parent;
    // For example, with a death in cave_b whose parent is cave_a, the death counts while the
    // location's current level is cave_b or cave_a, and not once it is another level.
    const bool counts = deathLevel == *current ||
                        (Level::AllLevelsSettings::HasParentLevelKey(deathLevel, parent) && parent == *current);
    if (!counts) return;
    Engine::Transform* markerPoint = nullptr;
    // Asked last because it changes the map's view: a death ruled out above must not switch it on.
    // The call fills markerPoint.
    if (!map.TryEnableDeathView(location, markerPoint)) return;
    targets.emplace_back(markerPoint);
    isShowPointer = true;
}

void DeathPointerController::TryShowPointer(Level::Level* currentLevel) {
    Clear();
    if (currentLevel == nullptr) return;
    const std::string deathLevel = DeathLevelKey();
    if (deathLevel.empty()) return;
    std::string parent;
    // The parent is compared only after the lookup has succeeded.
    if (!Level::AllLevelsSettings::HasParentLevelKey(deathLevel, parent) || parent != currentLevel->levelKey) return;
    auto* subLevels = currentLevel->GetLevelController<Level::SubLevelsLevelController>();
    std::vector<LevelObjects::TeleportPoint*> points;
    if (subLevels == nullptr || !subLevels->HasTeleportPointsToLevel(deathLevel, points)) return;

    // Set together with the registration below, since Clear relies on it to unregister the arrows.
    isLostBackpackOnSubLevel = true;
    for (LevelObjects::TeleportPoint* point : points) targets.emplace_back(point->transform());
    const Inventory::LostBackpackLootingInfo arrows = Inventory::BackpackSettings::LostBackpackLootingInfo();
    const char* key = Inventory::LostBackpackLootingInfo::ARROW_KEY;
    // The user is registered before the loop switches on arrows under its key.
    Progression::MarkersManager::RegisterMarkersUser(key, kArrowsPriority, arrows.staticArrow, arrows.directionArrow,
                                                     true);
    for (const Engine::Ref<Engine::Transform>& target : targets)
        Progression::MarkersManager::TrySetArrowState(key, target.Get(), true, true);
}

std::vector<Engine::Transform*> DeathPointerController::Targets() const {
    std::vector<Engine::Transform*> alive;
    for (const Engine::Ref<Engine::Transform>& target : targets)
        if (target) alive.push_back(target.Get());
    return alive;
}

void DeathPointerController::Update() {
    if (isLostBackpackOnSubLevel) return;
    // The window found is kept, so the search runs only while the reference is empty.
    if (!deathPointerWindow) {
        if (!UI::WindowManager::IsInstanceExist()) return;
        Windows::DeathPointerWindow* found =
            UI::WindowManager::Instance()->GetActiveWindow<Windows::DeathPointerWindow>();
        if (found == nullptr) return;
        deathPointerWindow = Engine::Ref<Windows::DeathPointerWindow>(found);
    }
    // The aims' list keeps its memory from frame to frame.
    aims_.clear();
    // Without a pointer the list stays empty and is still sent, which removes the aims of an
    // earlier request.
    if (isShowPointer)
        for (const Engine::Ref<Engine::Transform>& target : targets) aims_.push_back(target.Get());
    deathPointerWindow->SetAims(aims_);
}

void DeathPointerController::OnDestroy() { Clear(); }

}  // namespace WorldMap

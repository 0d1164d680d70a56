/*
 * Two subscriptions turn a room's progress and completion events into small edits of its saved
 * record. Both go through Change, which hands the edit to the callback given at construction.
 */
#include "level/objects/kill_enemies_room_saving_controller.hpp"

#include "level_objects/rooms/kill_enemies_room.hpp"

namespace Level {

KillEnemiesRoomSavingController::KillEnemiesRoomSavingController(LevelObjects::KillEnemiesRoom* killEnemiesRoom,
                                                                 ChangeDataAction changeDataAction)
    : killEnemiesRoom(killEnemiesRoom), changeDataAction(std::move(changeDataAction)) {
    if (killEnemiesRoom == nullptr) return;
    subscriptions.push_back(
        killEnemiesRoom->OnIsProgressChanged.Subscribe([this](LevelObjects::KillEnemiesRoom&, bool isInProgress) {
            Change([isInProgress](KillEnemiesRoomSavedData& record) { record.isInProgress = isInProgress; });
        }));
    subscriptions.push_back(killEnemiesRoom->OnCompleted.Subscribe([this](LevelObjects::KillEnemiesRoom&) {
        Change([](KillEnemiesRoomSavedData& record) { record.isCompleted = true; });
    }));
}

void KillEnemiesRoomSavingController::Change(const std::function<void(KillEnemiesRoomSavedData&)>& change) {
    LevelObjects::KillEnemiesRoom* room = killEnemiesRoom.Get();
    // The room reference is resolved again on each event, so when it yields null, or the callback
    // is empty, the edit is dropped without an error.
    if (room == nullptr || !changeDataAction) return;
    changeDataAction(*room, change, false);
}

}  // namespace Level

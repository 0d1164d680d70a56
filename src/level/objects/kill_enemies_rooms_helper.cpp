/*
 * Passes the rooms' events on to the level and ties each room's saved record to the level saver.
 * The constructor does the whole setup, and the lambdas it subscribes capture this, so the helper
 * has to stay at one address while they are connected.
 */
#include "level/objects/kill_enemies_rooms_helper.hpp"

#include "level/level.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/rooms/kill_enemies_room.hpp"

namespace Level {

KillEnemiesRoomsHelper::KillEnemiesRoomsHelper(
    const std::vector<Engine::Ref<LevelObjects::KillEnemiesRoom>>& killEnemiesRooms, Level* level,
    LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo), killEnemiesRooms(killEnemiesRooms) {
    const std::vector<LevelObjects::KillEnemiesRoom*> rooms = Present(killEnemiesRooms);
    for (LevelObjects::KillEnemiesRoom* room : rooms) {
        roomSubscriptions.push_back(room->OnStarted.Subscribe(
            [this](LevelObjects::KillEnemiesRoom& started) { OnRoomStarted.Raise(started); }));
        roomSubscriptions.push_back(room->OnCompleted.Subscribe(
            [this](LevelObjects::KillEnemiesRoom& completed) { OnRoomCompleted.Raise(completed); }));
        roomSubscriptions.push_back(
            room->OnFailed.Subscribe([this](LevelObjects::KillEnemiesRoom& failed) { OnRoomFailed.Raise(failed); }));
    }
    for (LevelObjects::KillEnemiesRoom* room : rooms)
        killEnemiesRoomSavingControllers.push_back(std::make_unique<KillEnemiesRoomSavingController>(
            room, [this](LevelObjects::KillEnemiesRoom& changed,
                         const std::function<void(KillEnemiesRoomSavedData&)>& change, bool isPermanent) {
                // LiveSaver is asked again at each change instead of the constructor's pointer
                // being captured; when it gives null the change is not saved.
                if (LevelSaver* saver = LiveSaver())
                    saver->SetData<KillEnemiesRoomSavedData>(changed, change, isPermanent);
            }));
    // The records are set up before Initialize runs on the rooms below, so a room starts from its
    // restored state.
    if (levelSaver != nullptr) levelSaver->SetupObjects<KillEnemiesRoomSavedData>(rooms, false);
    for (LevelObjects::KillEnemiesRoom* room : Present(killEnemiesRooms)) room->Initialize(level);
}

KillEnemiesRoomsHelper::~KillEnemiesRoomsHelper() = default;

void KillEnemiesRoomsHelper::Dispose() {
    for (LevelObjects::KillEnemiesRoom* room : Present(killEnemiesRooms)) room->Dispose();
    // Cleared only after the rooms are disposed, so an event raised by a room's own Dispose is
    // still passed on, and still recorded by the saving controllers.
    roomSubscriptions.clear();
    for (const auto& controller : killEnemiesRoomSavingControllers) controller->Dispose();
}

}  // namespace Level

#pragma once
// KillEnemiesRoomsHelper: the level objects controller's handler of the
// kill-enemies rooms. Built, in order: it follows each room's start,
// completion and failure and raises them again as OnRoomStarted,
// OnRoomCompleted and OnRoomFailed; it gives each room its saving
// controller; it restores every room from the per-visit save; and it starts
// each room with the level. Since it follows a room's completion before the
// saving controller does, OnRoomCompleted runs before the record says so.
//
// Dispose: every room is disposed, then the handler stops following the
// rooms, then the saving controllers are disposed.
#include <memory>
#include <vector>

#include "level/objects/base_objects_helper.hpp"
#include "level/objects/kill_enemies_room_saving_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class KillEnemiesRoom;
}

namespace Level {

class Level;

class KillEnemiesRoomsHelper : public BaseObjectsHelper {
public:
    Engine::Event<LevelObjects::KillEnemiesRoom&> OnRoomStarted;
    Engine::Event<LevelObjects::KillEnemiesRoom&> OnRoomCompleted;
    Engine::Event<LevelObjects::KillEnemiesRoom&> OnRoomFailed;

    KillEnemiesRoomsHelper(const std::vector<Engine::Ref<LevelObjects::KillEnemiesRoom>>& killEnemiesRooms,
                           Level* level, LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    ~KillEnemiesRoomsHelper() override;

    std::vector<LevelObjects::KillEnemiesRoom*> Rooms() const { return Present(killEnemiesRooms); }

    void Dispose() override;

private:
    std::vector<Engine::Ref<LevelObjects::KillEnemiesRoom>> killEnemiesRooms;
    std::vector<std::unique_ptr<KillEnemiesRoomSavingController>> killEnemiesRoomSavingControllers;
    std::vector<Engine::Subscription> roomSubscriptions;
};

}  // namespace Level

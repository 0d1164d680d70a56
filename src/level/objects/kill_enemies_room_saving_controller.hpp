#pragma once
// KillEnemiesRoomSavingController: writes one kill-enemies room's state
// into its per-visit level record as it changes: isInProgress on each
// change of the progress, isCompleted on the completion. Without a change
// callback nothing is written. Dispose (or destruction) stops following the
// room.
#include <functional>
#include <vector>

#include "level/model/kill_enemies_room_saved_data.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class KillEnemiesRoom;
}

namespace Level {

class KillEnemiesRoomSavingController {
public:
    using ChangeDataAction =
        std::function<void(LevelObjects::KillEnemiesRoom& room,
                           const std::function<void(KillEnemiesRoomSavedData&)>& change, bool isPermanent)>;

    KillEnemiesRoomSavingController(LevelObjects::KillEnemiesRoom* killEnemiesRoom, ChangeDataAction changeDataAction);
    KillEnemiesRoomSavingController(const KillEnemiesRoomSavingController&) = delete;
    KillEnemiesRoomSavingController& operator=(const KillEnemiesRoomSavingController&) = delete;

    void Dispose() { subscriptions.clear(); }

private:
    void Change(const std::function<void(KillEnemiesRoomSavedData&)>& change);

    Engine::Ref<LevelObjects::KillEnemiesRoom> killEnemiesRoom;
    ChangeDataAction changeDataAction;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Level

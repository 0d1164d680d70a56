#pragma once
// PlayerGameTimeSaveController: records when the game was entered (when the
// application's container is built) and left (when it is torn down at
// quit), for the siege's replay of the time away and the survivors' daily
// activity.
namespace Persistence {

class PlayerGameTimeSaveController {
public:
    // GeneralSavings.EnterGameTime = FyrnDateTime.Now.
    void Initialize();
    // GeneralSavings.ExitGameTime = FyrnDateTime.Now.
    void Dispose();
};

}  // namespace Persistence

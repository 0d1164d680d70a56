#pragma once
// FirstLevelCreationController: whether the next level created is the first
// one of this run. Start-up sets the flag (Initialize); the game scene root
// clears it after its start, and the teardown of start-up (Dispose) too.
namespace Level {

class FirstLevelCreationController {
public:
    static bool IsFirstLevelCreation();
    static void SetIsFirstLevelCreation(bool value);
    static void Initialize() { SetIsFirstLevelCreation(true); }
    static void Dispose() { SetIsFirstLevelCreation(false); }
};

}  // namespace Level

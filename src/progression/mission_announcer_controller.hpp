#pragma once
// MissionAnnouncerController: the static flags the mission announcer reads.
// IsAfterRevive is set when a level starts after a revive (the level saver
// sets it while placing the revived player); false at start.
namespace Progression {

class MissionAnnouncerController {
public:
    static bool IsAfterRevive();
    static void SetIsAfterRevive(bool value);
};

}  // namespace Progression

#pragma once
// MissionAnnouncerController: the static flags the mission announcer reads.
// IsAfterRevive is set when a level starts after a revive (the level saver
// sets it while placing the revived player).
namespace Progression {

class MissionAnnouncerController {
public:
    static inline bool IsAfterRevive = false;
};

}  // namespace Progression

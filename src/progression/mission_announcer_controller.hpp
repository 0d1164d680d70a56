#pragma once
// MissionAnnouncerController: the static flags the mission announcer reads.
// IsAfterRevive is set when a level starts after a revive (the level saver
// sets it while placing the revived player); false at start.
// IsShowHintEnabled: whether the announcer may show its hints (true at
// start; the map fog switches it off while its rise plays). ShowAutoHint
// asks for the announcer's automatic hint; the requests are counted.
namespace Progression {

class MissionAnnouncerController {
public:
    static bool IsAfterRevive();
    static void SetIsAfterRevive(bool value);

    static bool IsShowHintEnabled();
    static void SetIsShowHintEnabled(bool value);
    static void ShowAutoHint();
    static int AutoHintRequests();
};

}  // namespace Progression

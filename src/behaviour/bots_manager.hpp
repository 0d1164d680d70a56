#pragma once
// BotsManager: the rival bots of the scene. This is the part that the
// analytics read (how many are alive); the bots complete it. Until then the
// count is set by whoever needs it (tests), and starts at 0.
namespace Behaviour {

class BotsManager {
public:
    static int BotsCount();

    // Stand-in for the bots.
    static void SetBotsCount(int count);
};

}  // namespace Behaviour

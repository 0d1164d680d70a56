#pragma once
// ILevelWindows: the windows a level opens around the player's death: the
// revive offer, the death window and the death pointer. The windows
// implement it and bind it in the scene container; without a binding a
// death is decided at once as a refused revive and the death window counts
// as closed.
//
// Each window calls its callback once, when it hides. A window destroyed
// with its scene calls nothing.
#include <functional>

namespace Engine {
class Transform;
}
namespace Units {
class BaseObject;
}

namespace Level {

class ILevelWindows {
public:
    // isRewarded: the player took the revive; isFreeReward: as the free
    // first-death revive rather than after the rewarded ad.
    using ReviveDecided = std::function<void(bool isRewarded, bool isFreeReward)>;

    virtual ~ILevelWindows() = default;
    // The NewReviveWindow when isNewWindow, else the ReviveWindow.
    virtual void ShowReviveWindow(bool isNewWindow, bool isWithTimer, ReviveDecided onRewardHide) = 0;
    // The NewDeathWindow (with the revive reset timer) when isNewWindow, else
    // the DeathWindow.
    virtual void ShowDeathWindow(bool isNewWindow, Units::BaseObject* killer, bool isNewHints,
                                 std::function<void()> onHided) = 0;
    // The death pointer window centred on the object, then the world map's
    // death pointer.
    virtual void ShowDeathPointer(Engine::Transform* centerObject) = 0;
};

}  // namespace Level

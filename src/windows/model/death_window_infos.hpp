#pragma once
// The info records of the windows a level opens around the player's death:
// - ReviveWindowInfo: onRewardHide(isRewarded, isFreeReward), called once
//   when the revive window hides, and whether the window runs its timer;
// - DeathWindowInfo: the killer (none when unknown) and the new-hints
//   flag; its hide callback is the base record's onHided;
// - BasePointerWindowInfo: the object the pointer windows centre on (none
//   for the screen's centre).
#include <functional>
#include <utility>

#include "ui/model/vocabulary/base_window_info.hpp"

namespace Engine {
class Transform;
}
namespace Units {
class BaseObject;
}

namespace Windows {

class ReviveWindowInfo : public UI::BaseWindowInfo {
public:
    std::function<void(bool isRewarded, bool isFreeReward)> onRewardHide;
    bool isWithTimer = false;

    ReviveWindowInfo() = default;
    ReviveWindowInfo(std::function<void(bool, bool)> onRewardHide, bool isWithTimer)
        : onRewardHide(std::move(onRewardHide)), isWithTimer(isWithTimer) {}
};

class DeathWindowInfo : public UI::BaseWindowInfo {
public:
    Units::BaseObject* killer = nullptr;
    bool isNewHints = false;

    DeathWindowInfo() = default;
    DeathWindowInfo(Units::BaseObject* killer, bool isNewHints, std::function<void(UI::BaseWindow*, bool)> onHided)
        : UI::BaseWindowInfo(std::move(onHided), nullptr), killer(killer), isNewHints(isNewHints) {}
};

class BasePointerWindowInfo : public UI::BaseWindowInfo {
public:
    Engine::Transform* centerObject = nullptr;

    BasePointerWindowInfo() = default;
    explicit BasePointerWindowInfo(Engine::Transform* centerObject) : centerObject(centerObject) {}
};

}  // namespace Windows

#pragma once
// AnimationStepCallback: a call at a point of each loop of a state's clip
// (invokeNormalizedTime within one loop, 0 to 1), such as a foot step.
#include <functional>

namespace Units {

struct AnimationStepCallback {
    float invokeNormalizedTime = 0;
    std::function<void()> callback;
};

}  // namespace Units

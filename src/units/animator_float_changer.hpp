#pragma once
// AnimatorFloatChanger: writes one float parameter of an animator, named by
// its hash, and only when the animator's controller has a float parameter
// of that hash; otherwise nothing is ever written (and nothing is logged).
// Whether the parameter exists is found once, when the changer is made,
// from the animator's parameter list, which a program-wide cache reads once
// per animator and keeps for the program's life (an animator is known by
// its instance id; a platform reset empties the cache). Writing looks
// nothing up by name.
#include "platform/animation/animator.hpp"
#include "platform/object/object.hpp"

namespace Units {

class AnimatorFloatChanger {
public:
    AnimatorFloatChanger() = default;
    AnimatorFloatChanger(Engine::Animator* animator, int floatHash);

    void SetFloat(float value) const {
        if (!isAnimatorHasParameter) return;
        if (Engine::Animator* a = animator.Get()) a->SetFloat(floatHash, value);
    }
    bool IsAnimatorHasParameter() const { return isAnimatorHasParameter; }
    int FloatHash() const { return floatHash; }

    // The animators whose parameter lists the cache holds.
    static int CachedAnimatorsCount();

private:
    Engine::Ref<Engine::Animator> animator;
    int floatHash = 0;
    bool isAnimatorHasParameter = false;
};

}  // namespace Units

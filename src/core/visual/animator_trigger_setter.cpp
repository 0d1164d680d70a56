/*
 * Writes the authored parameters to the animator on state entry; where a list repeats a name, its
 * later entry is set last.
 */
#include "core/visual/animator_trigger_setter.hpp"

#include "platform/animation/animator.hpp"

namespace Core {

void AnimatorTriggerSetter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    for (const AnimatorIntParameter& p : intParameters) animator.SetInteger(p.name, p.value);
    for (const AnimatorBoolParameter& p : boolParameters) animator.SetBool(p.name, p.value);
}

}  // namespace Core

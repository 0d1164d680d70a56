/*
 * Turns template arguments into the virtual answers that the one-clip entry code asks for, so a
 * concrete state is little more than a row of constants. Entry runs in
 * OneClipAnimationState::EnterState, which calls back into AnimationHash and TransitionInfo.
 * StunMovementAnimationState alone replaces the transition; the others use the lookup by type with
 * its default.
 */
#pragma once
// The one-clip states of the simple states table: each plays one animator
// state and has no exit clip (an exit with exit clip completes at once).
// Template arguments: the type, the animator state, whether the state can
// be interrupted, whether starting to move ends it and whether it
// completes by itself at normalized time 0.9. None blocks the legs layer.
// The stun flight, with its exit clip, is in stun_flying_animation_state.hpp.
#include <string_view>

#include "units/model/animator_state_names.hpp"
#include "units/one_clip_animation_state.hpp"

namespace Units {

// The name is taken by reference because a std::string_view cannot itself be a template value
// argument. It must therefore name an object with static storage, not a temporary or a literal.
template <Units::AnimationType Type, const std::string_view& Name, bool Interruptible, bool ByMovement, bool Completes>
class TableOneClipAnimationState : public OneClipAnimationState {
public:
    using OneClipAnimationState::OneClipAnimationState;

    Units::AnimationType AnimationType() const override { return Type; }
    bool CanBeInterrupted() const override { return Interruptible; }
    bool CanBeInterruptedByMovement() const override { return ByMovement; }
    bool ShouldInvokeAnimationCompletedOnEnd() const override { return Completes; }
    int AnimationHash() const override { return kAnimationHash; }

    // Computed at compile time and static, so code can compare against a state's hash without
    // having an instance.
    static constexpr int kAnimationHash = AnimatorStateNames::Hash(Name);
};

// The flags read in the order interruptible, ended by movement, completes by itself: true, false,
// true here means that moving does not cut the clip short and that it reports its own completion.
class PickWeaponAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::PickingWeapon, AnimatorStateNames::TakeWeapon, true,
                                        false, true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// Neither movement nor the clip's progress ends this state, so it lasts until something interrupts
// or exits it.
class InteractAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::Interacting, AnimatorStateNames::Interact, true, false,
                                        false> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

class DropAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::Dropping, AnimatorStateNames::DropAnimation, true, false,
                                        true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// Does not complete by itself; starting to move ends it, as does an interruption.
class SpeakingAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::Speaking, AnimatorStateNames::Speaking, true, true,
                                        false> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

class ZombieEatingAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::ZombieEating, AnimatorStateNames::Eating, true, true,
                                        false> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

class DiggingOutAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::DiggingOut, AnimatorStateNames::DiggingOut, true, false,
                                        true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

class HealAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::Healing, AnimatorStateNames::Healing, true, false, true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

class GetOutOfClosetAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::GetOutOfCloset, AnimatorStateNames::GetOutOfCloset, true,
                                        false, true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// Enters with the stun movement's own transition.
class StunMovementAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::StunMovement, AnimatorStateNames::StunMovement, true,
                                        false, false> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
    // Reads its own settings and skips the base lookup, so a defaultTransitions entry for
    // StunMovement has no effect on this state.
    Units::TransitionInfo TransitionInfo() const override { return statesInfo.stunMovementStateInfo.transitionToEnter; }
};

class StandUpLayingAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::StandUpLaying, AnimatorStateNames::StandUpLaying, true,
                                        false, true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// The only state here that answers false to CanBeInterrupted, while movement may still end it. The
// two answers are separate, so changing one does not change the other.
class ShowFromBackAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::ShowFromBack, AnimatorStateNames::ShowFromBack, false,
                                        true, true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// Can itself be interrupted, so a hit reaction does not have to play out before another state
// takes over.
class TakeDamageAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::TakeDamage, AnimatorStateNames::TakeDamage, true, false,
                                        true> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

// Open-ended like speaking and eating: with the last flag false, reaching normalized time 0.9 does
// not complete it.
class DoctorCookingAnimationState final
    : public TableOneClipAnimationState<Units::AnimationType::DoctorCooking, AnimatorStateNames::DoctorCooking, true,
                                        true, false> {
public:
    using TableOneClipAnimationState::TableOneClipAnimationState;
};

}  // namespace Units

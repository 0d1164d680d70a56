#pragma once
// AttackAnimationState: the total layer's state in which a unit swings,
// stabs, shoots or throws; one per layer, made with it. An attack type maps
// to an animator state; the same attack started again while it plays
// becomes the transition attack, a cross-fade into a second instance of the
// same animator state. Every frame it reports the progress of the main and
// the transition attack, and the end of an attack (true) when its clip
// reaches normalized time 0.9. Leaving the state reports a running attack
// as cut off (false), once.
//
// The frame after a start only runs the clip updaters: the animator shows a
// cross-fade in the frame after it was asked. After that, an attack whose
// animator state neither the layer's current nor its next state plays (the
// animator left it by a transition of its own, or the layer lacks it) is
// reported as cut off, instead of reading time 0 forever and keeping the
// unit attacking. A request for an attack type without an animator state
// (None, TenthHit) plays nothing and is answered as cut off at once; the
// running attack, if any, goes on. A different attack replacing the main
// attack also drops a pending repeat of the old one.
//
// Beside the caller's callbacks it tells the attack's owner (AttackReports,
// the unit's animation component, while it lives) of an attack replaced by
// another (before the caller's callback) and of an attack's exit (after
// it), and, for an attack that ended, its layer, which then goes back to its
// default animation. It keeps the callbacks as they were given, so a play
// allocates nothing beyond what the caller's callbacks hold.
#include <functional>
#include <memory>

#include "platform/object/object.hpp"
#include "units/animation_state.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Units {

struct AttackAnimationClipUpdateInfo {
    Units::AnimationAttackType animationAttackType = Units::AnimationAttackType::None;
    float normalizedTime = 0;
    bool isInTransition = false;
};

class MovementAnimationLayer;

// What an attack's owner hears beside the caller's callbacks.
class AttackReports {
public:
    // The main attack was replaced by an attack of another type.
    virtual void AttackReplaced(Units::AnimationAttackType replaced) = 0;
    // The attack reported its exit (after the caller's callback).
    virtual void AttackExited(Units::AnimationAttackType type) = 0;

protected:
    ~AttackReports() = default;
};

class AttackAnimationState final : public AnimationState {
public:
    struct AttackInfo {
        Units::AnimationAttackType attackType = Units::AnimationAttackType::None;
        int animationHash = 0;
    };
    using AttackUpdated =
        std::function<void(AttackAnimationClipUpdateInfo main, AttackAnimationClipUpdateInfo transition)>;

    explicit AttackAnimationState(const AnimationStateData& stateData);

    Units::AnimationType AnimationType() const override { return Units::AnimationType::Attacking; }
    void ExitState() override;
    void UpdateState(float deltaTime) override;

    // `attackExit` hears whether the attack ended (true) or was cut off.
    void PlayAttackAnimation(Units::AnimationAttackType animationAttackType, AttackUpdated onAttackUpdated,
                             std::function<void(bool)> attackExit, std::function<void()> attackChanged);
    // The same for a layer: `reports` (may be none) lives as long as
    // `reportsLife` reads alive; `layer` goes back to its default animation
    // after an attack that ended.
    void PlayAttackAnimation(Units::AnimationAttackType animationAttackType, AttackUpdated onAttackUpdated,
                             std::function<void()> attackExit, std::function<void()> attackChanged,
                             AttackReports* reports, const Engine::Ref<Engine::Object>& reportsLife,
                             std::weak_ptr<MovementAnimationLayer> layer);
    // Forgets the update callback (the total layer calls it when the unit dies).
    void Dispose();
    // Reports the stored attack's exit (the caller's callback, then the
    // owner, then for an ended attack the layer): at most once.
    void InvokeAttackExit(bool isAttackEnded);
    void SetTransitionAttackInfoAsMain();

    // The animator state hash of an attack type; 0 for one without a state.
    static int AttackAnimationHash(Units::AnimationAttackType attackType);

    const AttackInfo& MainAttack() const { return attackInfo; }
    const AttackInfo& TransitionAttack() const { return transitionAttackInfo; }

private:
    void ReportUpdate(const AttackAnimationClipUpdateInfo& main, const AttackAnimationClipUpdateInfo& transition);
    bool HasAttack() const;

    AttackStateInfo animationStateInfo;
    AttackInfo attackInfo;
    AttackInfo transitionAttackInfo;
    // An attack's exit to report: the caller's callback, whom to tell.
    struct Exit {
        std::function<void()> callback;
        std::function<void(bool)> callbackOfEnd;  // given instead, hearing whether the attack ended
        Units::AnimationAttackType type = Units::AnimationAttackType::None;
        AttackReports* reports = nullptr;
        Engine::Ref<Engine::Object> reportsLife;
        std::weak_ptr<MovementAnimationLayer> layer;
        bool pending = false;
    };
    static void Report(Exit exit, bool isAttackEnded);
    void Play(Exit exit, AttackUpdated updated, const std::function<void()>& attackChanged);

    AttackUpdated onAttackUpdated;
    int onAttackUpdatedVersion_ = 0;  // grows when the update callback is set or forgotten
    Exit exit_;
    bool shouldWaitOneUpdate = false;
};

}  // namespace Units

/*
 * Tracks the attack being played and, when the same attack is asked for again, its repeat that is
 * fading in. Play fills attackInfo or transitionAttackInfo and stores the exit to report.
 * UpdateState then compares both with the animator's states, sends times through ReportUpdate and
 * sends the end through Report. A pending exit is moved out of exit_ before it is reported, since
 * its callbacks may start the next attack.
 */
#include "units/attack_animation_state.hpp"

#include <array>
#include <utility>

#include "units/model/animation_states_extensions.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/movement_animation_layer.hpp"

namespace Units {
namespace {

namespace Names = AnimatorStateNames;

constexpr std::array<std::pair<AnimationAttackType, int>, 10> kAttackHashes = {{
    {AnimationAttackType::FirstHit, Names::Hash(Names::FirstAttack)},
    {AnimationAttackType::SecondHit, Names::Hash(Names::SecondAttack)},
    {AnimationAttackType::ThirdHit, Names::Hash(Names::ThirdAttack)},
    {AnimationAttackType::FourthHit, Names::Hash(Names::FourthAttack)},
    {AnimationAttackType::FifthHit, Names::Hash(Names::FifthAttack)},
    {AnimationAttackType::SixthHit, Names::Hash(Names::SixthAttack)},
    {AnimationAttackType::SeventhHit, Names::Hash(Names::SeventhAttack)},
    {AnimationAttackType::EighthHit, Names::Hash(Names::EighthAttack)},
    {AnimationAttackType::NinthHit, Names::Hash(Names::NinthAttack)},
    {AnimationAttackType::CriticalHit, Names::Hash(Names::CriticalAttack)},
}};

constexpr float kEnd = AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION;

}  // namespace

AttackAnimationState::AttackAnimationState(const AnimationStateData& stateData)
    : AnimationState(stateData), animationStateInfo(stateData.statesInfo.attackStateInfo) {}

// 0 stands for a type without an entry, such as None, and Play refuses it.
int AttackAnimationState::AttackAnimationHash(AnimationAttackType attackType) {
    for (const auto& [type, hash] : kAttackHashes)
        if (type == attackType) return hash;
    return 0;
}

bool AttackAnimationState::HasAttack() const {
    return attackInfo.attackType != AnimationAttackType::None ||
           transitionAttackInfo.attackType != AnimationAttackType::None;
}

// This form's exit callback learns whether the attack ended or was cut off. Setting pending marks
// that a report is owed; a default Exit has none and Report ignores it.
void AttackAnimationState::PlayAttackAnimation(AnimationAttackType animationAttackType, AttackUpdated updated,
                                               std::function<void(bool)> attackExit,
                                               std::function<void()> attackChanged) {
    Exit exit;
    exit.callbackOfEnd = std::move(attackExit);
    exit.type = animationAttackType;
    exit.pending = true;
    Play(std::move(exit), std::move(updated), attackChanged);
}

// Here the exit callback takes no argument. The layer is held weakly, and Report uses it to return
// to the default animation after a full end.
void AttackAnimationState::PlayAttackAnimation(AnimationAttackType animationAttackType, AttackUpdated updated,
                                               std::function<void()> attackExit, std::function<void()> attackChanged,
                                               AttackReports* reports, const Engine::Ref<Engine::Object>& reportsLife,
                                               std::weak_ptr<MovementAnimationLayer> layer) {
    Exit exit{std::move(attackExit), nullptr, animationAttackType, reports, reportsLife, std::move(layer), true};
    Play(std::move(exit), std::move(updated), attackChanged);
}

void AttackAnimationState::Play(Exit exit, AttackUpdated updated, const std::function<void()>& attackChanged) {
    auto keep = KeepAlive();
    const AnimationAttackType animationAttackType = exit.type;
    int hash = AttackAnimationHash(animationAttackType);
    // An unknown type reports its own exit as not ended and leaves the running attack and its
    // callbacks untouched.
    if (hash == 0) {
        Report(std::move(exit), false);
        return;
    }
    onAttackUpdated = std::move(updated);
    // The new version tells a ReportUpdate still on the stack not to put the older callback back.
    ++onAttackUpdatedVersion_;
    // Both are copied before exit is moved from, because the replacement branch below still needs
    // them.
    AttackReports* reports = exit.reports;
    const Engine::Ref<Engine::Object> reportsLife = exit.reportsLife;
    exit_ = std::move(exit);

    AttackInfo attack{animationAttackType, hash};
    // With FirstHit playing, another FirstHit becomes the repeat in transitionAttackInfo, while a
    // SecondHit takes over as the main attack and FirstHit is announced as replaced. The slots are
    // set before that announcement, so its listeners see the new attack.
    if (attackInfo.attackType == AnimationAttackType::None) {
        attackInfo = attack;
    } else if (attackInfo.attackType == animationAttackType) {
        transitionAttackInfo = attack;
    } else {
        const AnimationAttackType replaced = attackInfo.attackType;
        attackInfo = attack;
        transitionAttackInfo = AttackInfo{};
        if (reports != nullptr && reportsLife) reports->AttackReplaced(replaced);
        if (attackChanged) attackChanged();
    }
    PlayAnimation(hash, animationStateInfo.playAttackTransitionInfo, 0.0f);
    // The next UpdateState skips its checks. The animator may not show the new state yet, and the
    // attack would otherwise look cut off straight away.
    shouldWaitOneUpdate = true;
}

// Takes the exit by value, so callbacks may store a new one in exit_ meanwhile. The default
// animation follows only a full end; after a cut-off the animator is already playing something
// else.
void AttackAnimationState::Report(Exit exit, bool isAttackEnded) {
    if (!exit.pending) return;
    if (exit.callback) exit.callback();
    if (exit.callbackOfEnd) exit.callbackOfEnd(isAttackEnded);
    if (exit.reports != nullptr && exit.reportsLife) exit.reports->AttackExited(exit.type);
    if (!isAttackEnded) return;
    if (std::shared_ptr<MovementAnimationLayer> layer = exit.layer.lock()) layer->PlayCurrentDefaultAnimation(false);
}

void AttackAnimationState::UpdateState(float deltaTime) {
    auto keep = KeepAlive();
    AnimationState::UpdateState(deltaTime);
    if (shouldWaitOneUpdate) {
        shouldWaitOneUpdate = false;
        return;
    }
    const Engine::Animator* a = animator.Get();
    const AttackAnimationClipUpdateInfo none{};

    if (HasAttack() && !AnimationStatesExtensions::IsPlayingOrNext(a, attackInfo.animationHash, layerIndex) &&
        !AnimationStatesExtensions::IsPlayingOrNext(a, transitionAttackInfo.animationHash, layerIndex)) {
        // The animator no longer plays the attack: it is cut off.
        attackInfo = AttackInfo{};
        transitionAttackInfo = AttackInfo{};
        // Both slots are empty by now, so an exit callback that starts an attack does not have it
        // wiped.
        InvokeAttackExit(false);
        return;
    }

    if (transitionAttackInfo.attackType == AnimationAttackType::None) {
        if (attackInfo.attackType == AnimationAttackType::None) return;
        AttackInfo main = attackInfo;
        float time = GetAnimationNormalizedTime(main.animationHash);
        Exit exit;
        if (time >= kEnd) {
            attackInfo = AttackInfo{};
            // The exit is taken before the last update is sent. If that update starts a new
            // attack, the report below still belongs to the old one. Before the end, the local
            // exit stays not pending and Report returns at once.
            exit = std::exchange(exit_, Exit{});
        }
        ReportUpdate({main.attackType, time, false}, none);
        Report(std::move(exit), true);
        return;
    }

    if (a != nullptr && a->IsInTransition(layerIndex)) {
        AttackAnimationClipUpdateInfo transition;
        Engine::AnimatorStateInfo next = a->GetNextAnimatorStateInfo(layerIndex);
        if (AnimationStatesExtensions::IsStateHash(next, transitionAttackInfo.animationHash))
            transition = {transitionAttackInfo.attackType, next.normalizedTime, true};
        Engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(layerIndex);
        // While a different state is still fading out, the main attack has no time of its own, so
        // nothing is reported in this update.
        if (!AnimationStatesExtensions::IsStateHash(current, attackInfo.animationHash)) return;
        AttackAnimationClipUpdateInfo main{attackInfo.attackType, current.normalizedTime, false};
        // The repeat takes over without an exit report, because the attack goes on under the exit
        // stored by the latest Play. The main values were copied above, so this update still
        // describes the old run.
        if (current.normalizedTime >= kEnd) SetTransitionAttackInfoAsMain();
        ReportUpdate(main, transition);
        return;
    }

    // The cross-fade into the repeat is over.
    SetTransitionAttackInfoAsMain();
    AttackInfo main = attackInfo;
    float time = GetAnimationNormalizedTime(main.animationHash);
    if (time >= kEnd) {
        attackInfo = AttackInfo{};
        InvokeAttackExit(true);
    }
    ReportUpdate({main.attackType, time, false}, none);
}

void AttackAnimationState::ReportUpdate(const AttackAnimationClipUpdateInfo& main,
                                        const AttackAnimationClipUpdateInfo& transition) {
    if (main.animationAttackType == AnimationAttackType::None || !onAttackUpdated) return;
    // Called from a local, so the callback may replace or forget itself.
    AttackUpdated updated = std::move(onAttackUpdated);
    onAttackUpdated = nullptr;
    int version = onAttackUpdatedVersion_;
    updated(main, transition);
    // The callback returns to its place only if nobody changed it meanwhile. If it starts an
    // attack or calls Dispose, the version moves from 4 to 5, say, and the old one is dropped.
    if (onAttackUpdatedVersion_ == version) onAttackUpdated = std::move(updated);
}

void AttackAnimationState::ExitState() {
    auto keep = KeepAlive();
    AnimationState::ExitState();
    // Must be read before the slots are cleared, or leaving the state in mid-attack would go
    // unreported.
    bool pending = HasAttack();
    Exit exit = std::exchange(exit_, Exit{});
    attackInfo = AttackInfo{};
    transitionAttackInfo = AttackInfo{};
    if (pending) Report(std::move(exit), false);
}

void AttackAnimationState::Dispose() {
    onAttackUpdated = nullptr;
    // Clearing the callback is not enough when this is called from inside it: ReportUpdate holds
    // it in a local and would restore it if the version had not changed.
    ++onAttackUpdatedVersion_;
}

void AttackAnimationState::InvokeAttackExit(bool isAttackEnded) { Report(std::exchange(exit_, Exit{}), isAttackEnded); }

// Emptying the second slot sends the next UpdateState down the single-attack path.
void AttackAnimationState::SetTransitionAttackInfoAsMain() {
    attackInfo = transitionAttackInfo;
    transitionAttackInfo = AttackInfo{};
}

}  // namespace Units

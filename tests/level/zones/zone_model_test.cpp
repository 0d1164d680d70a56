// The zone and its components: units coming and going (state and events on
// the first and last only), a unit inside before the trigger wakes, the
// unit-type mask; the damage cycle's timeline with and without waiting for
// a unit; the animators' parameters and the real-time default delay; the
// effects per state (replayed) and per action (once); the look point and
// the constraints' weights, frozen while the update loop is locked.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "level/zones/zones_test_support.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"

namespace Testing {
namespace {

using LevelObjects::ZoneAction;
using LevelObjects::ZoneState;

// Base of the zone, damage cycle, animation, effects and look-at tests. They share one builder and
// one event log, so a test reads what the zone raised as a list of strings in the order it came.
class ZoneModelTest : public ZonesFixture {
public:
    // A zone with a trigger component on a sphere trigger at the origin,
    // recording its events as text.
    LevelObjects::Zone* TriggerZone(Units::UnitType mask = Units::UnitType::All) {
        // A second call in the same test starts a new zone in the builder; the earlier one stays
        // in the scene and goes on writing to the same log.
        builder = MakeZone();
        auto* trigger = builder.Add<LevelObjects::TriggerZoneComponent>();
        trigger->unitTypeMask = mask;
        // The tracker's object is active at once, while the zone's object sleeps until Wake. Units
        // can therefore be inside the trigger before the component listens to it.
        trigger->triggerEventsTracker = Trigger("ZoneTrigger");
        LevelObjects::Zone* zone = builder.zone;
        // The event carries null when the last unit has left, which is logged as "near none". All
        // three subscriptions are made before Wake, so events raised on waking are logged as well.
        subscriptions.push_back(zone->OnNewNearestObject.Subscribe([this](Units::BaseObject* unit) {
            events.push_back(unit != nullptr ? "near " + unit->unitKey : "near none");
        }));
        // States are logged as numbers: 1 is Idle, 2 is Combat and 3 is Attacking. Action 1 is
        // Attack.
        subscriptions.push_back(zone->OnZoneStateChanged.Subscribe(
            [this](ZoneState state) { events.push_back("state " + std::to_string(static_cast<int>(state))); }));
        subscriptions.push_back(zone->OnZoneActionChanged.Subscribe(
            [this](ZoneAction action) { events.push_back("action " + std::to_string(static_cast<int>(action))); }));
        return zone;
    }

    ZoneBuilder builder;
    std::vector<std::string> events;
};

TEST_F(ZoneModelTest, TheFirstUnitInAndTheLastUnitOutChangeTheState) {
    LevelObjects::Zone* zone = TriggerZone();
    builder.Wake();
    Units::Enemy* a = Unit("a", kFar);
    // The second unit waits 5 away from the first, so the two do not stand in each other outside
    // the trigger.
    Units::Enemy* b = Unit("b", kFar + glm::vec3(5, 0, 0));
    Step(2);
    EXPECT_EQ(zone->CurrentState(), ZoneState::None);

    a->transform()->SetPosition({0.5f, 0, 0});
    Step(3);
    b->transform()->SetPosition({-0.5f, 0, 0});
    Step(3);
    // The second unit raises the pair again, although the zone is already in Combat: SetState does
    // not compare with the old state before it raises.
    EXPECT_EQ(events, (std::vector<std::string>{"near a", "state 2", "near b", "state 2"}));
    EXPECT_EQ(zone->NearestObjects().size(), 2u);

    events.clear();
    b->transform()->SetPosition(kFar);
    Step(3);
    EXPECT_TRUE(events.empty()) << "one of two leaving raises nothing";
    EXPECT_EQ(zone->CurrentState(), ZoneState::Combat);

    // The first unit leaves to a spot beside the other one, which now stands at kFar. With nobody
    // left, the zone goes to Idle and not back to the None it started from.
    a->transform()->SetPosition(kFar + glm::vec3(0, 0, 5));
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"near none", "state 1"}));
    EXPECT_EQ(zone->CurrentState(), ZoneState::Idle);
    EXPECT_FALSE(zone->IsAnyUnitNear());
}

// The mask is Player, and the bot carries Player and Bot together. It is turned away, so all of a
// unit's type bits have to be in the mask; a test for one shared bit would let it in.
TEST_F(ZoneModelTest, AUnitInsideBeforeTheTriggerWakesIsReportedAndTheMaskFilters) {
    LevelObjects::Zone* zone = TriggerZone(Units::UnitType::Player);
    Unit("player", {0.5f, 0, 0}, Units::UnitType::Player);
    Unit("bot", {-0.5f, 0, 0}, Units::UnitType::Player | Units::UnitType::Bot);
    Unit("zombie", {0, 0, 0.5f}, Units::UnitType::Zombie);
    // These frames let the trigger meet the units while the zone still sleeps. When it wakes there
    // is no new entry to report, so it has to pick up those already inside.
    Step(3);
    builder.Wake();
    Step(3);
    ASSERT_EQ(zone->NearestObjects().size(), 1u);
    EXPECT_EQ(zone->NearestObjects()[0]->unitKey, "player");
    EXPECT_EQ(zone->CurrentState(), ZoneState::Combat);
}

TEST_F(ZoneModelTest, SetStateRaisesEvenUnchangedAndSetActionOnlyRaises) {
    LevelObjects::Zone* zone = TriggerZone();
    builder.Wake();
    zone->SetState(ZoneState::Attacking);
    zone->SetState(ZoneState::Attacking);
    zone->SetAction(ZoneAction::Attack);
    // No frame runs before this check, so the events are raised within the calls. The action
    // leaves the state at Attacking.
    EXPECT_EQ(events, (std::vector<std::string>{"state 3", "state 3", "action 1"}));
    EXPECT_EQ(zone->CurrentState(), ZoneState::Attacking);
}

// ---- damage cycle

class DamageCycleTest : public ZoneModelTest {
public:
    // A trap whose damage collider sits at the origin: first delay 0.25 s,
    // attack 0.5 s before switching on, on for 0.25 s, 1 s between rounds.
    LevelObjects::DamageZoneComponent* Trap(bool waitForUnit) {
        // This call fills the builder, so it has to come before the damage component is added. The
        // zone is still asleep on return, and a test can change the settings before Wake.
        TriggerZone();
        auto* object = Engine::GameObject::Create("Spikes");
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->radius = 1.0f;
        sphere->isTrigger = true;
        auto* spikes = object->AddComponent<Combat::DamageOverTimeZoneCollider>();
        spikes->collider = sphere;
        spikes->damage = 1;
        // The collider starts switched on, so the first thing the cycle does is switch it off.
        // That is why a timeline begins with an "off@" entry.
        spikes->enableOnStart = true;
        auto* damage = builder.Add<LevelObjects::DamageZoneComponent>();
        damage->shouldActivateDamageZoneInPeriod = true;
        damage->shouldActivateZoneNearPlayer = waitForUnit;
        damage->shouldSetAttackActionOnDamageZoneActive = true;
        // Attacks come from the cycle and not from hits, so the "attack@" entries mark the cycle's
        // own steps.
        damage->shouldSetAttackActionOnDamage = false;
        // The first delay is picked from a range; equal ends leave one possible value and make the
        // timeline exact.
        damage->firstDelayToSetAttackState = {0.25f, 0.25f};
        damage->delayToActivateZone = 0.5f;
        damage->delayToDeactivateZone = 0.25f;
        damage->delayToSetAttackState = 1.0f;
        damage->damageOverTimeZone = spikes;
        collider = sphere;
        return damage;
    }
    // The frames at which the collider switched and the attacks came, as
    // "on@f", "off@f" and "attack@f", over `frames` frames.
    std::vector<std::string> Timeline(int frames) {
        // Only changes after this point are listed: the collider's present setting and the events
        // already logged serve as the baseline.
        std::vector<std::string> out;
        bool on = collider->enabled();
        std::size_t seen = events.size();
        for (int i = 0; i < frames; ++i) {
            Step();
            // The log is read before the collider is checked, so an attack and a switch in the
            // same frame are listed with the attack first.
            for (; seen < events.size(); ++seen)
                if (events[seen] == "action 1") out.push_back("attack@" + std::to_string(frame));
            if (collider->enabled() != on) {
                on = collider->enabled();
                out.push_back((on ? "on@" : "off@") + std::to_string(frame));
            }
        }
        return out;
    }
    Engine::SphereCollider* collider = nullptr;
};

TEST_F(DamageCycleTest, WithoutWaitingTheCycleRunsFromTheFirstFrame) {
    LevelObjects::DamageZoneComponent* damage = Trap(false);
    builder.Wake();
    const int start = frame;
    // 200 frames are about 3.1 s, enough for the whole first round and the attack that opens the
    // second at 2 s.
    std::vector<std::string> timeline = Timeline(200);
    // 64 frames a second: attack at 0.25 s, on at 0.75 s, off at 1 s, the
    // next attack at 2 s.
    auto at = [start](const char* what, float seconds) {
        // The times used are whole numbers of frames, 16 for 0.25 s and 48 for 0.75 s, so the cast
        // to int cuts nothing off.
        return std::string(what) + "@" + std::to_string(start + static_cast<int>(seconds * 64));
    };
    // The size is asserted before the entries are read, as an index past the end would be
    // undefined behaviour instead of a failed check.
    ASSERT_GE(timeline.size(), 4u);
    EXPECT_EQ(timeline[0], "off@" + std::to_string(start + 1));
    EXPECT_EQ(timeline[1], at("attack", 0.25f));
    EXPECT_EQ(timeline[2], at("on", 0.75f));
    EXPECT_EQ(timeline[3], at("off", 1.0f));
    ASSERT_GE(timeline.size(), 5u);
    // The pause of 1 s is counted from switching off: 0.25 + 0.5 + 0.25 + 1 = 2 s, or frame 128
    // after the start.
    EXPECT_EQ(timeline[4], at("attack", 2.0f));
    EXPECT_FLOAT_EQ(damage->FirstDelay(), 0.25f);
    EXPECT_TRUE(damage->IsCycleRunning());
}

TEST_F(DamageCycleTest, WaitingForAUnitKeepsTheSpikesDownUntilOneComes) {
    Trap(true);
    builder.Wake();
    Units::Enemy* player = Unit("player", kFar);
    std::vector<std::string> idle = Timeline(200);
    // Exactly one entry means that the spikes were switched off and that no attack came in 200
    // frames without a unit.
    ASSERT_EQ(idle.size(), 1u);
    EXPECT_EQ(idle[0].rfind("off@", 0), 0u);
    player->transform()->SetPosition({0.5f, 0, 0});
    // A round lasts 1 s from the unit's arrival, so 100 frames hold it whole. Only the order is
    // checked here, by the start of each entry, because the frame of arrival depends on when the
    // trigger reports the unit.
    std::vector<std::string> timeline = Timeline(100);
    ASSERT_GE(timeline.size(), 3u);
    EXPECT_EQ(timeline[0].rfind("attack@", 0), 0u);
    EXPECT_EQ(timeline[1].rfind("on@", 0), 0u);
    EXPECT_EQ(timeline[2].rfind("off@", 0), 0u);
}

TEST_F(DamageCycleTest, HitsBecomeAttacksAndDestroyingTheZoneStopsTheCycle) {
    LevelObjects::DamageZoneComponent* damage = Trap(false);
    // With the period off nothing but a hit can raise an attack. The player stands 0.2 from the
    // centre of a sphere of radius 1, and the collider stays on from the start.
    damage->shouldActivateDamageZoneInPeriod = false;
    damage->shouldSetAttackActionOnDamage = true;
    builder.Wake();
    Unit("player", {0.2f, 0, 0});
    Step(30);
    EXPECT_NE(std::find(events.begin(), events.end(), "action 1"), events.end());
    EXPECT_TRUE(collider->enabled()) << "without the period the collider is never switched";
    Engine::Destroy(builder.object);
    // Nothing is compared after the zone is gone. The frames are run so that a callback or timer
    // still reaching into it gets its chance to show.
    Step(200);
}

// ---- animation

class ZoneAnimationTest : public ZoneModelTest {};

TEST_F(ZoneAnimationTest, TheStateAndActionReachTheAnimatorsThatFollowThem) {
    TriggerZone();
    Engine::Animator* follows = MakeAnimator("Follows");
    Engine::Animator* fixed = MakeAnimator("Fixed");
    auto* animation = builder.Add<LevelObjects::AnimationZoneComponent>();
    // Each entry holds whether the animator follows the zone, the state it starts with, the delay
    // before that state is set, and the animator.
    animation->animationInfos = {{true, ZoneState::Idle, 0.0f, follows}, {false, ZoneState::Attacking, 0.0f, fixed}};
    LevelObjects::Zone* zone = builder.Wake();
    Step();
    // The animator shows the default state of its entry, Idle, although no unit has come and
    // nobody has set the zone's state.
    EXPECT_EQ(follows->GetInteger("State"), 1);
    EXPECT_EQ(fixed->GetInteger("State"), 3);
    zone->SetState(ZoneState::Combat);
    zone->SetAction(ZoneAction::Attack);
    // State and action reach the animator inside the calls, with no frame between. The animator
    // that does not follow keeps its default state and gets no action trigger.
    EXPECT_EQ(follows->GetInteger("State"), 2);
    EXPECT_EQ(follows->GetInteger("Action"), 1);
    EXPECT_TRUE(follows->GetBool("ActionTrigger"));
    EXPECT_EQ(fixed->GetInteger("State"), 3);
    EXPECT_FALSE(fixed->GetBool("ActionTrigger"));
}

TEST_F(ZoneAnimationTest, TheDefaultDelayRunsInRealTimeAndDiesWithTheZone) {
    TriggerZone();
    Engine::Animator* delayed = MakeAnimator("Delayed");
    auto* animation = builder.Add<LevelObjects::AnimationZoneComponent>();
    animation->animationInfos = {{false, ZoneState::Combat, 0.5f, delayed}};
    builder.Wake();
    // With the time scale at 0 a delay in game time would never end, so the later change of state
    // shows that real time is counted.
    Engine::Time::SetTimeScale(0.0f);
    // 16 frames are 0.25 s of the 0.5 s delay, so the parameter still has its initial 0. The next
    // 24 bring the total to 0.625 s.
    Step(16);
    EXPECT_EQ(delayed->GetInteger("State"), 0);
    Step(24);
    EXPECT_EQ(delayed->GetInteger("State"), 2) << "the time scale does not hold it";
    Engine::Time::SetTimeScale(1.0f);

    TriggerZone();
    Engine::Animator* orphan = MakeAnimator("Orphan");
    builder.Add<LevelObjects::AnimationZoneComponent>()->animationInfos = {{false, ZoneState::Combat, 0.5f, orphan}};
    builder.Wake();
    Step();
    // The zone goes after one frame, with its delay still running. The animator is on another
    // object and outlives it, so its parameter can still be read after the full second that
    // follows.
    Engine::Destroy(builder.object);
    Step(64);
    EXPECT_EQ(orphan->GetInteger("State"), 0);
}

// ---- effects

class ZoneEffectsTest : public ZoneModelTest {
public:
    // An inactive effect template without particles.
    static UI::EffectGenerationInfo Effect(const std::string& name) {
        // The template is inactive, so it does not play by itself; the zone plays copies of it.
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        UI::EffectGenerationInfo info;
        info.effect = object->AddComponent<UI::EffectHandler>();
        info.isNeedSetItsParent = false;
        return info;
    }
    static int CopiesOf(const std::string& name) {
        int count = 0;
        // Inactive objects are searched too, so a copy that has finished and been switched off
        // still counts. The template lacks the "(Clone)" ending and is left out.
        for (UI::EffectHandler* effect : Engine::FindObjectsByType<UI::EffectHandler>(true))
            if (effect->gameObject()->name() == name + "(Clone)") ++count;
        return count;
    }
};

TEST_F(ZoneEffectsTest, StateEffectsAreMadeOnceAndReplayedActionEffectsEveryTime) {
    TriggerZone();
    auto* effects = builder.Add<LevelObjects::EffectsZoneComponent>();
    effects->shouldPlayEffectsOnStart = true;
    effects->defaultEffectsState = ZoneState::Idle;
    effects->stateEffects[ZoneState::Idle].infos = {Effect("Smoke")};
    effects->stateEffects[ZoneState::Combat].infos = {Effect("Sparks"), Effect("Glow")};
    effects->actionEffects[ZoneAction::Attack].infos = {Effect("Burst")};
    LevelObjects::Zone* zone = builder.Wake();
    Step();
    ASSERT_EQ(effects->HandlersOf(ZoneState::Idle).size(), 1u);
    // Handlers for a state are made when it is first entered; at the start that is the default
    // state alone.
    EXPECT_TRUE(effects->HandlersOf(ZoneState::Combat).empty());

    zone->SetState(ZoneState::Combat);
    ASSERT_EQ(effects->HandlersOf(ZoneState::Combat).size(), 2u);
    UI::EffectHandler* sparks = effects->HandlersOf(ZoneState::Combat)[0].Get();
    // Leaving Combat and coming back is what tells replaying from making: a second set would
    // change the first handler or raise the number of copies.
    zone->SetState(ZoneState::Idle);
    zone->SetState(ZoneState::Combat);
    ASSERT_EQ(effects->HandlersOf(ZoneState::Combat).size(), 2u);
    EXPECT_EQ(effects->HandlersOf(ZoneState::Combat)[0].Get(), sparks) << "the same instance replays";
    EXPECT_EQ(CopiesOf("Sparks"), 1);

    zone->SetAction(ZoneAction::Attack);
    zone->SetAction(ZoneAction::Attack);
    // Actions keep no handler to replay, so two attacks leave two copies.
    EXPECT_EQ(CopiesOf("Burst"), 2);
    zone->SetAction(ZoneAction::None);
    EXPECT_EQ(CopiesOf("Burst"), 2) << "an action without effects plays none";
    // Asking for a state that was given no effects returns an empty list.
    EXPECT_TRUE(effects->HandlersOf(ZoneState::Attacking).empty());
}

// ---- look-at

class ZoneLookAtTest : public ZoneModelTest {};

TEST_F(ZoneLookAtTest, ThePointFollowsTheNewestUnitAndTheWeightsFollowTheTarget) {
    TriggerZone();
    auto* look = builder.Add<LevelObjects::LookAtZoneComponent>();
    look->targetFollowSpeed = 8.0f;  // an eighth of the way per 1/64 s
    // At 1/64 s per frame the weight covers 4/64, or a sixteenth, of what is left. From 0 towards
    // 0.8 the first step would be 0.05.
    look->aimWeightAcceleration = 4.0f;
    look->aimTargetWeight = 0.8f;
    auto* point = Engine::GameObject::Create("LookPoint");
    look->lookTransform = point->transform();
    auto* head = Engine::GameObject::Create("Head")->AddComponent<Engine::AimConstraint>();
    head->source = point->transform();
    head->weight = 0.0f;
    look->aimConstraints = {Engine::Ref<Engine::AimConstraint>(head)};
    builder.Wake();
    Units::Enemy* player = Unit("player", kFar);
    Step(2);
    player->transform()->SetPosition({1.0f, 0, 0});
    Step(2);
    // The test stops here if there is no target, because the steps measured below need both the
    // point and the weight to be on their way.
    ASSERT_EQ(look->Target(), player);

    // One frame moves the point an eighth of the remaining way, and the
    // weight a sixteenth of its remaining way.
    const glm::vec3 before = point->transform()->position();
    const float weightBefore = head->weight;
    Step();
    const glm::vec3 target = player->transform()->position();
    EXPECT_NEAR(glm::length(point->transform()->position() - (before + (target - before) / 8.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(head->weight, weightBefore + (0.8f - weightBefore) / 16.0f, 1e-5f);

    // Locked, nothing moves.
    int lock = 0;
    // The address of the local serves as the key of the lock, so the same address has to be given
    // to unlock it.
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    const glm::vec3 held = point->transform()->position();
    const float heldWeight = head->weight;
    // Frames still pass while the lock is held. The comparisons after it are exact, so even a tiny
    // move would fail.
    Step(10);
    EXPECT_EQ(point->transform()->position(), held);
    EXPECT_EQ(head->weight, heldWeight);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);

    // The gap to the target shrinks by 15/16 a frame, and after 200 frames almost nothing of it is
    // left.
    Step(200);
    EXPECT_NEAR(head->weight, 0.8f, 1e-3f);
    player->transform()->SetPosition(kFar);
    // Once the last unit has gone the target is null and the weight is drawn back to 0 by the same
    // rule.
    Step(300);
    EXPECT_EQ(look->Target(), nullptr);
    EXPECT_NEAR(head->weight, 0.0f, 1e-3f);
}

class AimConstraintTest : public PlatformTest {};

// The aimer looks along +z and the source lies on +x, so a full aim is a yaw of 90 degrees and
// half the weight gives 45. A weight of 2 is treated as 1.
TEST_F(AimConstraintTest, TheWeightBlendsFromTheRestRotationToTheSource) {
    auto* source = Engine::GameObject::Create("Source");
    source->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto* constraint = Engine::GameObject::Create("Aimer")->AddComponent<Engine::AimConstraint>();
    constraint->source = source->transform();
    struct Case {
        float weight;
        float expectedYawDegrees;
    };
    // The rotation is not reset between cases. Weight 0.5 comes after 1, so a blend from the
    // current rotation would stay at 90; 45 shows that the rest rotation is the starting point.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 90.0f}, Case{0.5f, 45.0f}, Case{2.0f, 90.0f}}) {
        constraint->weight = c.weight;
        // Called directly, so the result depends on no frame or update order.
        constraint->LateUpdate();
        const glm::vec3 forward = constraint->transform()->forward();
        // With x given first the angle is measured from +z towards +x, which is the yaw.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(yaw, c.expectedYawDegrees, 1e-3f) << c.weight;
    }
}

}  // namespace
}  // namespace Testing

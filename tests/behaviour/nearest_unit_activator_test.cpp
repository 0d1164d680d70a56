// The detectors: entering and the order of candidates, the frame scan's
// picks (priorities, ties, walls, the sector and inner radius, neutral,
// bot and policeman rules), blocking, the three ways of leaving, and the
// mended reference priority.
#include "behaviour/ai/nearest_unit_activator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/ai/attack_area_visual.hpp"
#include "behaviour/ai/bot_nearest_unit_activator.hpp"
#include "behaviour/ai/policeman_nearest_unit_activator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "combat/physics/sphere_trigger_event_tracker.hpp"
#include "core/helpers/disable_collider_notifier.hpp"
#include "platform/physics/physics.hpp"
#include "units/enemy.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Behaviour::NearestUnitActivator;
using Units::UnitType;

// MakeOwner builds the sight mask from this constant and Wall puts its boxes on the same layer, so
// a change here keeps both in step.
constexpr int kWallLayer = 9;
// One scan is run per CustomUpdate call in these tests, so this value is only the time handed to
// it.
constexpr float kDt = 1.0f / 64.0f;

// Filled by position in braces, so the field order is part of every table below. The last three
// fields may be left out, which gives a zombie that is neither neutral nor attacking.
struct Candidate {
    const char* name;
    int priority;
    glm::vec3 position;
    UnitType type = UnitType::Zombie;
    bool neutral = false;
    bool attacking = false;  // has a target of its own
};

// The members are public because the table lambdas reach them through a reference to this base
// fixture, and protected access from the generated test class would not compile that way.
class NearestUnitActivatorTest : public PlatformTest {
public:
    // The table tests call this again for each case on the same fixture object, so it has to reset
    // what the previous case left behind. The finder, aim and fire pointers are not reset here: a
    // case must call MakeOwner before using them.
    void SetUp() override {
        PlatformTest::SetUp();
        // The subscriptions go first, so nothing can still write to the events list while the rest
        // of the scene is rebuilt.
        subscriptions.clear();
        events.clear();
        units.clear();
        notifier = std::make_unique<Core::DisableColliderNotifier>();
        // Serves only as the unit that an attacking candidate is aimed at. It stands about 70 from
        // the origin, far beyond the radius of 10, and it is never put in the units list, so
        // EnterAll does not enter it.
        target = UnitBuilder<PlainUnit>("Victim").Spawn();
        target->transform()->SetPosition(glm::vec3(50.0f, 0.0f, 50.0f));
    }

    // Builds the owner at the origin with an aim and a fire detector on two child objects. The
    // template argument picks the detector class for both, and the returned pointer is the aim one
    // in its own type, while the aim and fire members hold the base type.
    template <class A = NearestUnitActivator>
    A* MakeOwner(bool withVisual = false) {
        UnitBuilder<PlainUnit> builder("Owner");
        finder = builder.Add<Behaviour::FindNearestUnitComponent>();
        A* made[2] = {nullptr, nullptr};
        // False comes first, so made[0] is the aim detector and made[1] the fire detector.
        for (bool fight : {false, true}) {
            Engine::GameObject* child = builder.AddChild(fight ? "Fire" : "Aim")->gameObject();
            child->SetLayer(2);  // the detection layer, outside every sight mask
            A* activator = child->AddComponent<A>();
            auto* sphere = child->AddComponent<Engine::SphereCollider>();
            sphere->isTrigger = true;
            sphere->radius = 10.0f;
            activator->collider = Engine::Ref<Engine::SphereCollider>(sphere);
            activator->shouldFight = fight;
            // Raider is left out on purpose: the entering test needs a kind of unit that this mask
            // refuses.
            activator->enemyType = UnitType::Zombie | UnitType::Player | UnitType::Bot;
            // The mask holds the wall bit alone, 1 << 9, so the candidates' own colliders do not
            // count as obstacles to each other.
            activator->raycastLayerMask = Engine::LayerMask(1 << kWallLayer);
            activator->SetDisableColliderNotifier(notifier.get());
            if (withVisual) {
                Engine::GameObject* visual = Engine::GameObject::Create("Visual");
                visual->transform()->SetParent(child->transform(), false);
                activator->attackAreaVisual =
                    Engine::Ref<Behaviour::AttackAreaVisual>(visual->AddComponent<Behaviour::AttackAreaVisual>());
            }
            (fight ? finder->fireActivator : finder->aimActivator) = Engine::Ref<NearestUnitActivator>(activator);
            made[fight ? 1 : 0] = activator;
        }
        // Spawned only after both detectors are stored in the finder, so the unit comes up with
        // its wiring complete.
        owner = builder.Spawn();
        // Subscribed after the spawn, so the list starts with what the tests cause. The handle is
        // kept in the fixture, and the next SetUp drops it.
        subscriptions.push_back(owner->OnNewTargetEnemy.Subscribe([this](bool has, bool attack) {
            // Folds the two flags into one word pair: has false with attack false gives
            // "none,aim", the entry the blocking and leaving tests expect.
            events.push_back(std::string(has ? "set" : "none") + (attack ? ",attack" : ",aim"));
        }));
        aim = made[0];
        fire = made[1];
        return made[0];
    }
    // Spawns the unit first and sets its properties afterwards, without entering it into a
    // detector. A test can therefore still change the unit, as the entering test does with
    // IsAlive, before EnterAll runs.
    PlainUnit* Add(const Candidate& c) {
        PlainUnit* unit = UnitBuilder<PlainUnit>(c.name).Spawn();
        unit->transform()->SetPosition(c.position);
        unit->priorityForEnemies = c.priority;
        unit->SetUnitType(c.type);
        unit->isNeutral = c.neutral;
        // Having a nearest unit is what makes a candidate count as attacking someone, which
        // decides the neutral and the policeman cases.
        if (c.attacking) unit->SetNearestUnit(target, false);
        // EnterAll walks this list from the front, so the order of the Add calls is the order of
        // entering, and ties depend on it.
        units.push_back(unit);
        return unit;
    }
    // Stands in for the trigger messages of the physics step: each unit is entered by a direct
    // call, in the order it was added.
    void EnterAll(NearestUnitActivator* activator) {
        // The units were moved through their transforms, so the physics side has to catch up
        // before positions or rays are used.
        Engine::Physics::SyncTransforms();
        for (PlainUnit* unit : units) activator->OnTriggerEnter(unit->MainCollider());
    }
    // Adds an obstacle that the detectors' mask can see. Call it before the scan that should be
    // blocked; it syncs the transforms itself, so the next ray already meets the box.
    static void Wall(const glm::vec3& center, const glm::vec3& size) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(center);
        wall->AddComponent<Engine::BoxCollider>()->size = size;
        Engine::Physics::SyncTransforms();
    }
    // Turns a missing unit into "none", so the tables can state an absent pick as an ordinary
    // expected name.
    static std::string Name(const Units::BaseObject* unit) {
        return unit == nullptr ? "none" : unit->gameObject()->name();
    }
    // Reads the detector's candidate list from front to back, which makes the sorting itself
    // visible to a test.
    std::vector<std::string> Order(const NearestUnitActivator* activator) const {
        std::vector<std::string> names;
        for (const auto& unit : activator->ActiveEnemies()) names.push_back(Name(unit.Get()));
        return names;
    }

    // The fixture owns the notifier and the detectors get a plain pointer to it, which lets one
    // test destroy it while they are still in use.
    std::unique_ptr<Core::DisableColliderNotifier> notifier;
    PlainUnit* owner = nullptr;
    PlainUnit* target = nullptr;
    Behaviour::FindNearestUnitComponent* finder = nullptr;
    NearestUnitActivator* aim = nullptr;
    NearestUnitActivator* fire = nullptr;
    // Holds what Add spawned, in that order; the pointers do not own the units.
    std::vector<PlainUnit*> units;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

// The accepted units come out by falling priority, and P5a stays before P5b because it entered
// first. The raider, the dead and the unshootable unit have priority 9, so any of them let in by
// mistake would show up at the front of the list.
TEST_F(NearestUnitActivatorTest, EnteringTakesLiveShootableUnitsOfItsKindsInPriorityOrder) {
    MakeOwner();
    Add({"P1", 1, {1, 0, 0}});
    Add({"P5a", 5, {2, 0, 0}});
    Add({"P3", 3, {3, 0, 0}});
    Add({"P5b", 5, {4, 0, 0}});
    Add({"Raider", 9, {5, 0, 0}, UnitType::Raider});
    PlainUnit* dead = Add({"Dead", 9, {6, 0, 0}});
    // Changed before EnterAll, so it is the check at entering that must refuse the unit and not a
    // later scan.
    dead->IsAlive = false;
    PlainUnit* unshootable = Add({"Unshootable", 9, {7, 0, 0}});
    unshootable->CanReceiveShot = false;
    EnterAll(aim);
    // Enters P1 a second time; the count of 4 below fails if the list takes duplicates.
    aim->OnTriggerEnter(units[0]->MainCollider());  // again: once only
    Engine::GameObject* plain = Engine::GameObject::Create("NoUnit");
    // A collider whose object carries no unit must be passed over without adding an entry.
    aim->OnTriggerEnter(plain->AddComponent<Engine::BoxCollider>());
    EXPECT_EQ(Order(aim), (std::vector<std::string>{"P5a", "P5b", "P3", "P1"}));
    EXPECT_EQ(aim->InUnitsCount(), 4);
}

// One scene for the scan: the candidates, an optional change to the scene or the detectors, and
// the names expected from the aim and the fire detector, with "none" for no pick.
struct ScanCase {
    const char* name;
    std::vector<Candidate> candidates;
    // May be null. It runs after the candidates are placed and before they enter the detectors.
    std::function<void(NearestUnitActivatorTest&)> setup;
    const char* aimPick;
    const char* firePick;
};

// Each case is scanned by both detectors from a fresh scene. With no earlier pick to hold on to,
// aim and fire must agree here; the next test shows where they part.
TEST_F(NearestUnitActivatorTest, TheScanPicksTheNearestItMayFightAndSees) {
    const ScanCase cases[] = {
        {"only the priority in sight counts, however near the others",
         {{"Far5", 5, {0, 0, 8}}, {"Near1", 1, {0, 0, 2}}},
         nullptr,
         "Far5",
         "Far5"},
        {"the top priority behind a wall: the nearest visible of any priority",
         {{"Hidden5", 5, {0, 0, 8}}, {"Near1", 1, {3, 0, 2}}, {"Far3", 3, {-4, 0, 6}}},
         [](NearestUnitActivatorTest&) {
             // The box crosses the line to Hidden5 at z 5. Near1 stands in front of it at z 2, and
             // the line to Far3 passes it at x of about -3.3. Of the two in sight, Near1 at about
             // 3.6 beats Far3 at about 7.2 in spite of its lower priority.
             Wall({0, 1, 5}, {2, 2, 0.5f});
         },
         "Near1",
         "Near1"},
        {"equal distances: the one inserted later",
         {{"First", 1, {3, 0, 0}}, {"Second", 1, {-3, 0, 0}}},
         nullptr,
         "Second",
         "Second"},
        {"a sector of 45 degrees skips what is behind",
         {{"Behind", 1, {0, 0, -2}}, {"Ahead", 1, {1, 0, 6}}},
         [](NearestUnitActivatorTest& t) {
             // Ahead at (1, 0, 6) is about 9.5 degrees off the forward axis and inside the sector.
             // Behind is 180 degrees off, so its shorter distance of 2 does not help it.
             t.aim->SetActivatorSettings(10, 45, 0, 0);
             t.fire->SetActivatorSettings(10, 45, 0, 0);
         },
         "Ahead",
         "Ahead"},
        {"an angle of 0 or less passes every direction",
         {{"Behind", 1, {0, 0, -2}}, {"Ahead", 1, {1, 0, 6}}},
         [](NearestUnitActivatorTest& t) {
             // The two detectors take the two edge values, 0 here and -1 below, so one case covers
             // both. With no direction cut off, Behind at 2 wins over Ahead at about 6.1.
             t.aim->SetActivatorSettings(10, 0, 0, 0);
             t.fire->SetActivatorSettings(10, -1, 0, 0);
         },
         "Behind",
         "Behind"},
        {"a neutral unit that attacks nobody is not fought",
         {{"Neutral", 1, {0, 0, 2}, UnitType::Zombie, true}, {"Zombie", 1, {0, 0, 6}}},
         nullptr,
         "Zombie",
         "Zombie"},
        {"a neutral unit that attacks someone is fought",
         {{"Neutral", 1, {0, 0, 2}, UnitType::Zombie, true, true}, {"Zombie", 1, {0, 0, 6}}},
         nullptr,
         "Neutral",
         "Neutral"},
        {"a top candidate that fails the fight test does not hide the others",
         {{"Neutral5", 5, {0, 0, 2}, UnitType::Zombie, true}, {"Zombie1", 1, {0, 0, 6}}},
         nullptr,
         "Zombie1",
         "Zombie1"},
        {"nothing to fight: no pick", {{"Neutral", 1, {0, 0, 2}, UnitType::Zombie, true}}, nullptr, "none", "none"},
    };
    for (const ScanCase& c : cases) {
        // The body sets up and tears down for itself, so that picks and walls of one case cannot
        // reach the next. On the first pass this comes on top of the SetUp that gtest has already
        // run.
        SetUp();
        MakeOwner();
        for (const Candidate& candidate : c.candidates) Add(candidate);
        if (c.setup) c.setup(*this);
        Engine::Physics::SyncTransforms();
        EnterAll(aim);
        EnterAll(fire);
        aim->CustomUpdate(kDt);
        fire->CustomUpdate(kDt);
        // The pick is checked twice, in the detector and below in the owner, because it must also
        // reach the unit: from aim as the unit to aim at, from fire as the unit to attack.
        EXPECT_EQ(Name(aim->PreviousClosestEnemy()), c.aimPick) << c.name;
        EXPECT_EQ(Name(fire->PreviousClosestEnemy()), c.firePick) << c.name;
        EXPECT_EQ(Name(owner->NearestUnitToAim()), c.aimPick) << c.name;
        EXPECT_EQ(Name(owner->UnitToAttack()), c.firePick) << c.name;
        TearDown();
    }
    // gtest calls TearDown once more after the body, and the last case has already had its own, so
    // a fresh scene is set up for it.
    SetUp();
}

// The first scan takes the zombie in the open, then a wall goes up between them. Aim holds a pick
// it already has without seeing it, while fire needs a clear line at each scan.
TEST_F(NearestUnitActivatorTest, TheAimKeepsAPickBehindAWallAndTheFireDropsIt) {
    MakeOwner();
    PlainUnit* zombie = Add({"Zombie", 1, {0, 0, 6}});
    Engine::Physics::SyncTransforms();
    EnterAll(aim);
    EnterAll(fire);
    aim->CustomUpdate(kDt);
    fire->CustomUpdate(kDt);
    // Without a first pick the later checks would prove nothing, so the test stops here if it is
    // missing.
    ASSERT_EQ(owner->UnitToAttack(), zombie);
    // Wide enough to cover the second candidate too: the line to (1, 0, 5) crosses z 3 at x 0.6.
    Wall({0, 1, 3}, {4, 2, 0.5f});
    aim->CustomUpdate(kDt);
    fire->CustomUpdate(kDt);
    EXPECT_EQ(aim->PreviousClosestEnemy(), zombie);
    EXPECT_EQ(fire->PreviousClosestEnemy(), nullptr);
    EXPECT_EQ(owner->NearestUnitToAim(), zombie) << "still aiming";
    EXPECT_EQ(owner->UnitToAttack(), nullptr) << "nothing to attack";
    // A new candidate behind the wall is not taken by the aim either.
    PlainUnit* other = Add({"Other", 1, {1, 0, 5}});
    // Entered by a direct call, since EnterAll would enter the zombie again. At about 5.1 this
    // unit is nearer than the zombie at 6, so only the missing sight keeps it from being picked.
    aim->OnTriggerEnter(other->MainCollider());
    aim->CustomUpdate(kDt);
    EXPECT_EQ(aim->PreviousClosestEnemy(), zombie);
}

TEST_F(NearestUnitActivatorTest, AnInnerRadiusKeepsTheNearestOutWhenTheApexLiesBehind) {
    // The one test that gives the detectors an attack area visual, so the settings below are
    // applied with it attached.
    MakeOwner(true);
    Add({"TooNear", 1, {0, 0, -0.5f}});
    Add({"Further", 1, {0, 0, 3}});
    // The full 360 degrees leave no direction out, so only the inner radius can refuse TooNear. It
    // is 0.5 from the owner and 1.5 from a point at z -2, while Further is 3 and 5 away from them.
    aim->SetActivatorSettings(10, 360, -2, 0);
    EnterAll(aim);
    aim->CustomUpdate(kDt);
    EXPECT_EQ(Name(aim->PreviousClosestEnemy()), "Further");
}

// The zombie at 2 is nearer than the player at 6, so the player can be picked only when the
// switches rule the zombie out. The second half tests the policeman, who goes by whether a
// candidate has a target.
TEST_F(NearestUnitActivatorTest, BotsAndPolicemenFightBySwitchesAndByAttacks) {
    struct Case {
        const char* name;
        bool canAttackPlayer;
        bool canAttackEnemies;
        const char* pick;
    };
    const Case cases[] = {
        {"both allowed: the nearer zombie", true, true, "Zombie"},
        {"no enemies: the player and bots still", true, false, "Player"},
        {"no player: only zombies", false, true, "Zombie"},
        {"neither", false, false, "none"},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeOwner<Behaviour::BotNearestUnitActivator>();
        // The cast holds because MakeOwner was just called with this class, although the aim
        // member has the base type.
        auto* bot = static_cast<Behaviour::BotNearestUnitActivator*>(aim);
        bot->CanAttackPlayer = c.canAttackPlayer;
        bot->CanAttackEnemies = c.canAttackEnemies;
        Add({"Zombie", 1, {0, 0, 2}});
        Add({"Player", 1, {0, 0, 6}, UnitType::Player});
        EnterAll(aim);
        aim->CustomUpdate(kDt);
        EXPECT_EQ(Name(aim->PreviousClosestEnemy()), c.pick) << c.name;
        TearDown();
    }
    SetUp();
    MakeOwner<Behaviour::PolicemanNearestUnitActivator>();
    Add({"Idle", 1, {0, 0, 2}});
    // Farther away than Idle and behind the owner, so neither distance nor direction can explain
    // the pick: having a target is the only thing in its favour.
    Add({"Attacker", 1, {0, 0, -6}, UnitType::Zombie, false, true});
    EnterAll(aim);
    aim->CustomUpdate(kDt);
    EXPECT_EQ(Name(aim->PreviousClosestEnemy()), "Attacker") << "a policeman: attackers only, in any direction";
}

// The first Block reports the lost pick at once, without waiting for a scan. After that the
// detector stays silent until it is unblocked, and the next scan finds the zombie again.
TEST_F(NearestUnitActivatorTest, ABlockerStopsTheScanAfterOneNoPick) {
    MakeOwner();
    PlainUnit* zombie = Add({"Zombie", 1, {0, 0, 3}});
    EnterAll(aim);
    aim->CustomUpdate(kDt);
    events.clear();
    // Only the address matters: it is the key that names the blocker, and the value is never read.
    int id = 0;
    aim->Block(&id);
    // The same blocker again must add neither a second event nor a second hold, since the single
    // Unblock below has to be enough.
    aim->Block(&id);
    EXPECT_EQ(events, (std::vector<std::string>{"none,aim"}));
    aim->CustomUpdate(kDt);
    EXPECT_EQ(events.size(), 1u) << "no scan while blocked";
    aim->Unblock(&id);
    aim->CustomUpdate(kDt);
    EXPECT_EQ(owner->NearestUnitToAim(), zombie);
}

// Crosses the ways of leaving with the two flags. A normal exit counts only with the remove flag
// and without the exit sphere, the exit sphere counts only when its flag is on, and a disabled
// collider is dropped even when the remove flag is off.
TEST_F(NearestUnitActivatorTest, LeavingByExitSpheresAndDisabledColliders) {
    struct Case {
        const char* name;
        bool removeOnExit;
        bool extraTracker;
        // One signature for the three ways of leaving; each lambda ignores the arguments it has no
        // use for.
        std::function<void(NearestUnitActivatorTest&, Engine::Collider*, Behaviour::NearestUnitActivator*)> leave;
        bool dropped;
    };
    auto triggerExit = [](NearestUnitActivatorTest&, Engine::Collider* collider, NearestUnitActivator* a) {
        a->OnTriggerExit(collider);
    };
    auto extraExit = [](NearestUnitActivatorTest&, Engine::Collider* collider, NearestUnitActivator* a) {
        a->extraExitTracker->Exit(collider);
    };
    // Disabling alone is not enough here: the notifier passes it on in its own update, which the
    // test has to run by hand.
    auto disabled = [](NearestUnitActivatorTest& t, Engine::Collider* collider, NearestUnitActivator*) {
        collider->SetEnabled(false);
        t.notifier->CustomUpdate(kDt);
    };
    const Case cases[] = {
        {"leaving the sphere", true, false, triggerExit, true},
        {"leaving the sphere, kept on exit", false, false, triggerExit, false},
        {"leaving the sphere inside the exit sphere", true, true, triggerExit, false},
        {"leaving the exit sphere", true, true, extraExit, true},
        {"the exit sphere without the flag", true, false, extraExit, false},
        {"a disabled collider", true, false, disabled, true},
        {"a disabled collider, kept on exit", false, false, disabled, true},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeOwner();
        aim->shouldRemoveEnemyOnExit = c.removeOnExit;
        Engine::GameObject* exitObject = Engine::GameObject::Create("ExitSphere");
        auto* tracker = exitObject->AddComponent<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker>();
        aim->extraExitTracker = Engine::Ref<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker>(tracker);
        // The flag and the tracker have to be in place before the Awake call that follows, because
        // the subscription to the exit sphere is made there.
        aim->shouldUseExtraTrackerForExit = c.extraTracker;
        aim->Awake();  // subscribes to the exit sphere as at creation
        PlainUnit* zombie = Add({"Zombie", 1, {0, 0, 3}});
        EnterAll(aim);
        aim->CustomUpdate(kDt);
        // Removes the entry for the first pick, so the list holds only what the leaving itself
        // caused.
        events.clear();
        c.leave(*this, zombie->MainCollider(), aim);
        EXPECT_EQ(aim->InUnitsCount(), c.dropped ? 0 : 1) << c.name;
        // A dropped pick is announced at once, with no further scan, and a kept one causes no
        // event.
        EXPECT_EQ(events, c.dropped ? std::vector<std::string>{"none,aim"} : std::vector<std::string>{}) << c.name;
        if (c.dropped) {
            // A candidate that left must also give up its registration, or the notifier would go
            // on watching its collider.
            EXPECT_EQ(notifier->ColliderCount(), 0) << c.name;
        }
        TearDown();
    }
    SetUp();
}

// A candidate that dies after entering is removed by the next scan. The owner's death stops the
// scans, and its respawn empties the list even though B is alive and never left.
TEST_F(NearestUnitActivatorTest, DeadCandidatesLeaveAtTheScanAndDeathStopsIt) {
    MakeOwner();
    PlainUnit* a = Add({"A", 1, {0, 0, 2}});
    PlainUnit* b = Add({"B", 1, {0, 0, 4}});
    EnterAll(aim);
    // Killed after EnterAll, so the check at entering has already let it through. As the nearer
    // unit it would be picked if the scan did not sort it out.
    a->IsAlive = false;
    aim->CustomUpdate(kDt);
    EXPECT_EQ(aim->InUnitsCount(), 1);
    EXPECT_EQ(aim->PreviousClosestEnemy(), b);
    finder->Kill("k", Units::DamageableInfo());
    // Cleared after the kill, so an event raised by the kill itself does not count against the
    // silence checked below.
    events.clear();
    aim->CustomUpdate(kDt);
    EXPECT_TRUE(events.empty()) << "a dead detector does nothing";
    finder->Respawn();
    EXPECT_EQ(aim->InUnitsCount(), 0);
    EXPECT_EQ(aim->PreviousClosestEnemy(), nullptr);
}

TEST_F(NearestUnitActivatorTest, DisablingForgetsCandidatesAndRegistrationsWithoutTellingTheUnit) {
    MakeOwner();
    Add({"A", 1, {0, 0, 2}});
    EnterAll(aim);
    // One accepted candidate means one registered collider; the check makes sure there is
    // something for the disabling to undo.
    ASSERT_EQ(notifier->ColliderCount(), 1);
    events.clear();
    aim->SetEnabled(false);
    EXPECT_EQ(aim->InUnitsCount(), 0);
    EXPECT_EQ(notifier->ColliderCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(NearestUnitActivatorTest, ANotifierGoneFirstIsLeftAlone) {
    // A scene's unload can destroy the container that owns the notifier
    // before the units beside it are disabled and entered again.
    MakeOwner();
    Add({"A", 1, {0, 0, 2}});
    EnterAll(aim);
    // From here on the detector must notice that the notifier is gone, both when it unregisters on
    // disabling and when a unit enters again.
    notifier.reset();
    aim->SetEnabled(false);
    aim->SetEnabled(true);
    // Disabling has emptied the list, so the same unit enters as a new candidate and the count is
    // 1.
    EnterAll(aim);
    EXPECT_EQ(aim->InUnitsCount(), 1);
}

// North at (0, 0, 3) sees the detector along (0, 0, -1), so that direction gives an angle of 0 for
// it and 90 degrees for East. Passing the direction towards the wanted unit would give the
// opposite result.
TEST_F(NearestUnitActivatorTest, TheClosestUnitToADirection) {
    MakeOwner();
    Add({"East", 1, {3, 0, 0}});
    Add({"North", 1, {0, 0, 3}});
    EnterAll(aim);
    // The angle is measured to the vector from the candidate to the detector.
    EXPECT_EQ(Name(finder->FindClosestUnitToDirection({-1, 0, 0})), "East");
    EXPECT_EQ(Name(finder->FindClosestUnitToDirection({0, 0, -1})), "North");
}

// A weapon whose numbers all differ, so a radius or angle that ends up in the wrong detector shows
// at once.
class SectorWeapon : public Units::IWeapon {
public:
    float WalkRadius() const override { return 1.0f; }
    Units::IAttackComponent* AttackComponent() const override { return nullptr; }
    Units::CombatType CombatType() const override { return Units::CombatType::Melee; }
    float AttackRadius() const override { return 2.5f; }
    float AimRadius() const override { return 7.0f; }
    float AttackAngle() const override { return 40.0f; }
    float AimAngle() const override { return 90.0f; }
    float ZOffsetForAttackAngledArea() const override { return -1.0f; }
    float ExtraExitRadius() const override { return 9.0f; }
};

// Changing the weapon must carry its numbers to both detectors: the aim values to one, the attack
// values to the other, and the extra exit radius to both exit spheres.
TEST_F(NearestUnitActivatorTest, TheHeldWeaponSizesBothDetectors) {
    UnitBuilder<Units::Enemy> builder("Holder");
    auto* holderFinder = builder.Add<Behaviour::FindNearestUnitComponent>();
    // Filled two per turn of the loop: 0 is the aim sphere, 1 its exit sphere, 2 the fire sphere
    // and 3 its exit sphere.
    std::vector<Engine::SphereCollider*> spheres;
    for (bool fight : {false, true}) {
        Engine::GameObject* child = builder.AddChild(fight ? "Fire" : "Aim")->gameObject();
        auto* activator = child->AddComponent<NearestUnitActivator>();
        activator->collider = Engine::Ref<Engine::SphereCollider>(child->AddComponent<Engine::SphereCollider>());
        activator->shouldFight = fight;
        Engine::GameObject* exitObject = Engine::GameObject::Create("Exit");
        exitObject->transform()->SetParent(child->transform(), false);
        auto* tracker = exitObject->AddComponent<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker>();
        tracker->sphereCollider =
            Engine::Ref<Engine::SphereCollider>(exitObject->AddComponent<Engine::SphereCollider>());
        activator->shouldUseExtraTrackerForExit = true;
        activator->extraExitTracker = Engine::Ref<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker>(tracker);
        (fight ? holderFinder->fireActivator : holderFinder->aimActivator) =
            Engine::Ref<NearestUnitActivator>(activator);
        spheres.push_back(activator->collider.Get());
        spheres.push_back(tracker->sphereCollider.Get());
    }
    Units::Enemy* holder = builder.Spawn();
    SectorWeapon weapon;
    // The first argument is the weapon put away and the second the one taken up, so this is a
    // first weapon in empty hands.
    holder->ChangeWeapon(nullptr, &weapon, Units::AnimationType{}, false);
    EXPECT_EQ(spheres[0]->radius, 7.0f);
    EXPECT_EQ(spheres[1]->radius, 9.0f);
    EXPECT_EQ(spheres[2]->radius, 2.5f);
    EXPECT_EQ(spheres[3]->radius, 9.0f);
    EXPECT_EQ(holderFinder->AimActivator()->AttackAngle(), 90.0f);
    EXPECT_EQ(holderFinder->FireActivator()->AttackAngle(), 40.0f);
    // No new weapon: the detectors keep their sizes.
    holder->ChangeWeapon(&weapon, nullptr, Units::AnimationType{}, false);
    EXPECT_EQ(spheres[0]->radius, 7.0f);
}

}  // namespace
}  // namespace Testing

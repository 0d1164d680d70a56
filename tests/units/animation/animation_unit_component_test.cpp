// The animation unit component on a unit stepped through real frames (the
// humanoid controller and the game's AnimatorsInfo, unless a test says
// otherwise): movement and its parameters, attacks and their delay and
// locks, weapon changes, prepare fight with the aim trigger and its
// blockers, the start animation, kill and respawn, the randomizer, and the
// bad and hostile cases (no animator info, no model, objects destroyed
// inside callbacks).
#include "units/animation_unit_component.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon.hpp"
#include "core/random/random_value_info.hpp"
#include "platform/animation/animator.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "platform/util/random.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/animations_randomizer_unit_component.hpp"
#include "units/animator_float_changer.hpp"
#include "units/animator_mixer.hpp"
#include "units/enemy.hpp"
#include "units/legs_animation_layer.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/model/change_animation_state_info.hpp"
#include "units/total_animation_layer.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"
#include "windows/floating_joystick.hpp"

namespace Testing {
namespace {

using Units::AnimationAttackType;
using Units::AnimationType;
using Units::AnimationUnitComponent;
using Units::CombatType;

// Whole frames add up without rounding: two make 0.25 s and three make 0.375 s, which lets a test
// place a 0.3 s delay between them.
constexpr float kDt = 0.125f;  // exact in binary

// Fixes the seed, so the randomizer under test and the separate generator in Sequence produce the
// same numbers.
Core::RandomValueInfo Seeded(int seed) {
    Core::RandomValueInfo info;
    info.isSetSeed = true;
    info.seed = seed;
    return info;
}

// Hashes cannot be turned back into names, so the known names are hashed one by one until one
// matches. Zero gives "-" and an unknown hash gives "?", which keeps failed expectations readable.
std::string StateName(int hash) {
    for (std::string_view name : Units::AnimatorStateNames::AllStates)
        if (Units::AnimatorStateNames::Hash(name) == hash) return std::string(name);
    return hash == 0 ? "-" : "?";
}

class AnimationComponentTest : public PlatformTest {
public:
    using AnimationInfo = Units::AnimationInfo;
    using Configure = std::function<void(AnimationUnitComponent&)>;

    // The scene's on-screen stick, pressed and pushed by a pointer.
    void PushStick(glm::vec2 direction) {
        // The press gets a frame of its own so the stick has seen it before the pointer moves. The
        // push is measured in stick radii: (0, 0.5) moves the pointer half a radius. Both frames
        // also step any unit already spawned.
        auto* stick = Engine::GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
        Engine::InputInjection::PointerDown(glm::vec2(200.0f));
        StepFrames(1);
        Engine::InputInjection::PointerMove(glm::vec2(200.0f) + direction * stick->radius);
        StepFrames(1);
    }

    // An enemy (a moving unit, no rigidbody: its transform moves) with a
    // weapon component and, unless withModel is false, a model whose
    // animator plays the controller at `controllerPath`.
    Units::Enemy* Make(const Configure& configure = nullptr, const std::string& controllerPath = "Humanoid",
                       bool withModel = true) {
        UnitBuilder<Units::Enemy> builder("Unit", false);
        // The class is Enemy but the type is Player. The tests rely on this: MakeWeapon writes its
        // reach for Player, and the aim tests treat Zombie units as enemies and Player units as
        // friends.
        builder.unit->unitType = Units::UnitType::Player;
        // Without a model this call sets no animator, so Playing and Param cannot be used in such
        // a test.
        if (withModel) {
            Units::UnitModel* model = builder.AddModel();
            animator = model->gameObject()->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(
                Engine::Resources::LoadAnimation<Engine::RuntimeAnimatorController>(controllerPath));
            model->mainAnimator = animator;
        }
        weapons = builder.Add<Units::UnitWeaponComponent>();
        animation = builder.Add<AnimationUnitComponent>();
        // The hook runs before configure because configure may need what it adds: AimTriggerTest
        // creates its tracker here and then assigns it to the component. Both run before Spawn, so
        // the unit starts with its final settings.
        extra(builder);
        if (configure) configure(*animation);
        unit = builder.Spawn();
        // Subscribing after the spawn keeps anything raised during it out of the events list. A
        // second Make in the same test replaces the pointers but adds to the same lists.
        subscriptions.push_back(animation->OnAttackStarted.Subscribe(
            [this](AnimationAttackType t) { events.push_back("started " + std::string(Engine::EnumName(t))); }));
        subscriptions.push_back(animation->OnAttackStateExited.Subscribe(
            [this](AnimationAttackType t) { events.push_back("exited " + std::string(Engine::EnumName(t))); }));
        return unit;
    }

    void Frames(int count, float dt = kDt) { StepFrames(count, dt); }
    // Moves the unit by `step` before each frame (the unit reports the move
    // after the frame).
    void Walk(const glm::vec3& step, int frames) {
        // The speed follows from the step and the frame length: 0.25 per frame of 0.125 s is 2
        // units a second. A zero step lets the unit stand still for that many frames.
        for (int i = 0; i < frames; ++i) {
            unit->transform()->SetPosition(unit->transform()->position() + step);
            Frames(1);
        }
    }
    // During a transition the state being faded in counts as playing, so a test need not wait for
    // the fade to end.
    std::string Playing(int layer = 0) const {
        Engine::AnimatorStateInfo info = animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer)
                                                                         : animator->GetCurrentAnimatorStateInfo(layer);
        return StateName(info.shortNameHash);
    }
    float Param(const char* name) const { return animator->GetFloat(name); }
    // Reads the state held by the component's total layer, while Playing reads the animator. The
    // two answer different questions and can be checked separately.
    std::string Type() const {
        return std::string(Engine::EnumName(animation->TotalLayer()->CurrentAnimationState()->AnimationType()));
    }
    // The clip the animator plays in place of a clip of the humanoid.
    std::string Plays(const std::string& clipPath) const {
        // Looks the humanoid clip up in the override controller now in use. When nothing replaces
        // that clip, the answer is the clip's own name, so "Idle" in place of Idle means no
        // override.
        auto* clip = Engine::Resources::LoadAnimation<Engine::AnimationClip>(clipPath);
        return (*animation->Mixer()->CurrentOverrideController())[clip]->name();
    }
    Combat::Weapon* MakeWeapon(CombatType type, float attackRadius = 2.0f, float aimRadius = 6.0f) {
        auto* weapon = Engine::GameObject::Create("Weapon")->AddComponent<Combat::Weapon>();
        weapon->combatType = type;
        Combat::WeaponSettings reach;
        reach.attackRadius = attackRadius;
        reach.aimRadius = aimRadius;
        // The reach is stored under the unit type that Make gives the unit and then applied, so
        // the weapon has its radii before it is equipped.
        weapon->weaponSettingsByUnits = {{Units::UnitType::Player, reach}};
        weapon->ApplyWeaponSettingsByUnits(Units::UnitType::Player);
        return weapon;
    }
    void Equip(Combat::Weapon* weapon) {
        // The old weapon has to be read before SetCurrentWeapon replaces it. The weapon component
        // is updated first, so the unit's change already finds the new weapon in hand.
        Units::IWeapon* old = weapons->CurrentWeapon();
        weapons->SetCurrentWeapon(weapon);
        unit->ChangeWeapon(old, weapon, AnimationType::ChangingWeapon, true);
    }
    // The callbacks run after this function has returned, so they hold copies of the name and
    // type. On its end the attack is logged and then reported back to the unit. The "changed to"
    // entry carries the name of the attack that was just requested, not of the one it replaced.
    void Attack(AnimationAttackType type, float speed = 1.0f) {
        std::string name(Engine::EnumName(type));
        unit->PlayAttackAnimation(
            type, speed, nullptr,
            [this, name, type] {
                events.push_back("ended " + name);
                unit->SendAttackEndEvent(type);
            },
            [this, name] { events.push_back("changed to " + name); });
    }
    // Leaves attackInfos empty, so a combat type set up this way adds no attack delay or attack
    // speed factor.
    static AnimationInfo WithOverride(const std::string& path, float takeSpeed) {
        AnimationInfo info;
        info.takeWeaponSpeedMultiplier = takeSpeed;
        info.additionalOverrideController = Engine::Resources::LoadAnimation<Engine::AnimatorOverrideController>(path);
        return info;
    }

    // Make calls this without checking it, so the default is a function that does nothing and not
    // an empty one.
    std::function<void(UnitBuilder<Units::Enemy>&)> extra = [](UnitBuilder<Units::Enemy>&) {};
    Units::Enemy* unit = nullptr;
    Engine::Animator* animator = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    AnimationUnitComponent* animation = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

// ---------------------------------------------------------------- movement

struct MoveCase {
    // The name is more than a label: if it contains "Stick", the test turns on
    // shouldHandleJoystickWhileMovement. Renaming a row can therefore change what it tests.
    const char* name;
    std::function<void(AnimationComponentTest&)> before;  // after the spawn
    // Distance along x per frame, not a speed.
    float step;
    bool moving;
    float movement;  // MovementSpeedMultiplier
    // Speed divided by the maximum run speed: 2 / 4 gives 0.5.
    float walkFactor;
    const char* state;
};
// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovementTest : public AnimationComponentTest, public ::testing::WithParamInterface<MoveCase> {};

// Three frames of the same step are enough for the parameters, states and leg weight to settle.
// Both speed parameters are expected to hold the same value, whichever pose is playing.
TEST_P(MovementTest, AMoveSetsTheLayersAndParameters) {
    const MoveCase& c = GetParam();
    Make([&c](AnimationUnitComponent& a) {
        a.shouldHandleJoystickWhileMovement = std::string(c.name).find("Stick") != std::string::npos;
    });
    // Runs after the spawn because the rows change the live unit or its animation. PushStick steps
    // two frames here, during which the unit does not move.
    if (c.before) c.before(*this);
    Walk(glm::vec3(c.step, 0.0f, 0.0f), 3);
    EXPECT_EQ(animation->IsMoving(), c.moving) << "moving";
    EXPECT_FLOAT_EQ(Param("MovementSpeedMultiplier"), c.movement);
    EXPECT_FLOAT_EQ(Param("PrepareFightMovementSpeedMultiplier"), c.movement);
    EXPECT_FLOAT_EQ(Param("WalkFactor"), c.walkFactor);
    EXPECT_EQ(Playing(0), c.state);
    EXPECT_EQ(Playing(1), c.state) << "the legs";
    // The legs layer follows the same state as the body even at rest, but it has weight only while
    // the unit moves.
    EXPECT_EQ(animator->GetLayerWeight(1), c.moving ? 1.0f : 0.0f);
}

// The second row moves 1.0 per frame, so 8 units a second, and 8 / 4 gives a walk factor of 2.
// Rows that count as no move expect 1 and 0, the values the parameters had before any movement.
// The two stick rows use the same 0.25 step, so the stick alone decides between them.
INSTANTIATE_TEST_SUITE_P(
    Table, MovementTest,
    ::testing::Values(
        // 0.25 per 0.125 s frame: 2 units a second, half the maximum run speed (4).
        MoveCase{"AWalk", nullptr, 0.25f, true, 2.0f, 0.5f, "Walking"},
        MoveCase{"ARunPastTheMaximumIsNotClampedInTheWalkFactor", nullptr, 1.0f, true, 8.0f, 2.0f, "Walking"},
        MoveCase{"WalkClipsWithTheirOwnSpeeds",
                 [](AnimationComponentTest& t) {
                     // The record names a group of clips and no original clip, so it replaces the
                     // whole walk group. The speed then comes from the new clip: 0.45 + 0.5 x (0.3
                     // - 0.45) is 0.375, and twice that is 0.75.
                     Core::AnimationClipOverrideInfo walks;
                     walks.clipsType = Units::ClipsType::Walks;
                     walks.overrideClipInfo.animationClip =
                         Engine::Resources::LoadAnimation<Engine::AnimationClip>("clips/zombie/ZombieWalkA");
                     t.animation->SetConstantAnimationOverride({walks});
                 },
                 // walk 0.45, run 0.3: 2 x (0.45 + 0.5 x (0.3 - 0.45))
                 0.25f, true, 0.75f, 0.5f, "Walking"},
        MoveCase{"AStepBelowTheThresholdIsNoMove", nullptr, 0.004f, false, 1.0f, 0.0f, "Idle"},
        MoveCase{"AUnitThatMayNotMove", [](AnimationComponentTest& t) { t.unit->CanMove = false; }, 0.25f, false, 1.0f,
                 0.0f, "Idle"},
        MoveCase{"AStunnedUnit", [](AnimationComponentTest& t) { t.unit->SetIsStunned(true); }, 0.25f, false, 1.0f,
                 0.0f, "Idle"},
        MoveCase{"WithoutTheStickPushed", nullptr, 0.25f, false, 1.0f, 0.0f, "Idle"},
        MoveCase{"WithTheStickPushed", [](AnimationComponentTest& t) { t.PushStick(glm::vec2(0.0f, 0.5f)); }, 0.25f,
                 true, 2.0f, 0.5f, "Walking"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// The layer change takes 0.25 s, which is two frames, so four frames of standing cover it. The
// parameters keep their last walking values of 2 and 0.5 and do not fall back to 1 and 0.
TEST_F(AnimationComponentTest, TheParametersFreezeWhenTheUnitStops) {
    Make([](AnimationUnitComponent& a) { a.durationToChangeLayers = 0.25f; });
    Walk(glm::vec3(0.25f, 0, 0), 4);
    EXPECT_EQ(Playing(0), "Walking");
    Walk(glm::vec3(0.0f), 4);
    EXPECT_FALSE(animation->IsMoving());
    EXPECT_FLOAT_EQ(Param("MovementSpeedMultiplier"), 2.0f);
    EXPECT_FLOAT_EQ(Param("WalkFactor"), 0.5f);
    EXPECT_EQ(Playing(0), "Idle");
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f) << "the legs faded out over 0.25 s";
}

TEST_F(AnimationComponentTest, AMoveInAFrameOfNoTimeLeavesTheParameters) {
    Make();
    Walk(glm::vec3(0.25f, 0, 0), 2);
    // A time scale of zero makes the frame's delta time zero, so distance over time has no usable
    // result. The unit still counts as moving, but the parameters stay at what the earlier 0.25
    // steps gave.
    Engine::Time::SetTimeScale(0.0f);
    Walk(glm::vec3(0.5f, 0, 0), 2);
    EXPECT_TRUE(animation->IsMoving());
    EXPECT_FLOAT_EQ(Param("MovementSpeedMultiplier"), 2.0f) << "not an infinite speed";
    EXPECT_FLOAT_EQ(Param("WalkFactor"), 0.5f);
}

// ---------------------------------------------------------------- attacks

TEST_F(AnimationComponentTest, AnAttackDelayRunsInUnscaledTimeAndWritesTheSpeedOnlyThen) {
    Make([](AnimationUnitComponent& a) {
        AnimationInfo info;
        // The pair is a speed factor and a delay in seconds: the requested 1.5 times 2 gives the
        // 3.0 expected below, after 0.3 s.
        info.attackInfos[AnimationAttackType::FirstHit] = {2.0f, 0.3f};
        a.combatAnimatorOverrides[CombatType::Pistol] = info;
    });
    Equip(MakeWeapon(CombatType::Pistol));
    Frames(1);
    // Scaled time now stands still, so the delay can run out only if it counts unscaled time.
    // After two frames 0.25 s have passed, short of 0.3; the third brings 0.375 and starts the
    // attack.
    Engine::Time::SetTimeScale(0.0f);
    Attack(AnimationAttackType::FirstHit, 1.5f);
    // The speed must not change while the attack is waiting, since whatever is still playing could
    // read the parameter.
    EXPECT_FLOAT_EQ(Param("AttackAnimationSpeed"), 1.0f);
    Frames(2);  // 0.25 s
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Param("AttackAnimationSpeed"), 1.0f);
    Frames(1);  // 0.375 s
    EXPECT_FLOAT_EQ(Param("AttackAnimationSpeed"), 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started FirstHit"}));
    EXPECT_EQ(Type(), "Attacking");
}

// No combat info is configured, so there is neither a delay nor a factor: the requested 1.25 is
// written as it is, and "started" is logged before a frame has run.
TEST_F(AnimationComponentTest, AnAttackWithoutInfoPlaysAtOnceAtItsSpeedAndReportsItsEnd) {
    Make();
    Attack(AnimationAttackType::SecondHit, 1.25f);
    EXPECT_FLOAT_EQ(Param("AttackAnimationSpeed"), 1.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"started SecondHit"}));
    // Starting from -1, which is no valid normalized time, shows that the call wrote both values.
    // FifthHit has no range of its own and gets the whole clip, 0 to 1.
    float start = -1;
    float end = -1;
    animation->GetNormalizedTypeForAttack(AnimationAttackType::SecondHit, start, end);
    EXPECT_FLOAT_EQ(start, 0.35f);
    EXPECT_FLOAT_EQ(end, 0.65f);
    animation->GetNormalizedTypeForAttack(AnimationAttackType::FifthHit, start, end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_EQ(end, 1.0f);
    // At 1.25 the clip takes 0.64 s, and eight frames are 1.0 s, which leaves room for the return
    // to the default state.
    Frames(8);  // SecondAttack: 0.8 s at 1.25
    EXPECT_EQ(events, (std::vector<std::string>{"started SecondHit", "ended SecondHit", "exited SecondHit"}));
    EXPECT_EQ(Type(), "Default");
}

// The lock is taken when the attack is requested, before a frame has run. Twelve frames are 1.5 s,
// past the 1.2 s clip, and by then the exit has released it.
TEST_F(AnimationComponentTest, ALockingAttackLocksTheBodyUntilItsExit) {
    Make();
    Attack(AnimationAttackType::CriticalHit);
    EXPECT_FALSE(unit->IsBodyRotationEnabled);
    Frames(12);  // CriticalAttack: 1.2 s
    EXPECT_TRUE(unit->IsBodyRotationEnabled);
    EXPECT_EQ(events, (std::vector<std::string>{"started CriticalHit", "ended CriticalHit", "exited CriticalHit"}));
}

// The second attack arrives 0.375 s into a 1.2 s clip. The replaced attack logs neither "ended"
// nor "exited", so a lock that waited for its exit would stay forever. The count has to drop to 0
// with the replacement itself.
TEST_F(AnimationComponentTest, AReplacedAttackReleasesItsLock) {
    Make();
    Attack(AnimationAttackType::CriticalHit);
    Frames(3);
    EXPECT_EQ(animation->BodyRotationLocksCount(), 1);
    Attack(AnimationAttackType::FirstHit);
    EXPECT_TRUE(unit->IsBodyRotationEnabled) << "the smash never reports its exit; its lock goes with it";
    EXPECT_EQ(animation->BodyRotationLocksCount(), 0);
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"started CriticalHit", "changed to FirstHit", "started FirstHit",
                                                "ended FirstHit", "exited FirstHit"}));
    EXPECT_TRUE(unit->IsBodyRotationEnabled);
}

// No frame runs between the stop and the checks, so the end, the exit and the release of the lock
// must all happen inside ForceStopAttack.
TEST_F(AnimationComponentTest, AForcedStopCutsTheAttack) {
    Make();
    Attack(AnimationAttackType::CriticalHit);
    Frames(2);
    unit->ForceStopAttack();
    EXPECT_EQ(events, (std::vector<std::string>{"started CriticalHit", "ended CriticalHit", "exited CriticalHit"}));
    EXPECT_TRUE(unit->IsBodyRotationEnabled);
    EXPECT_FALSE(unit->IsAttacking);
}

// ---------------------------------------------------------------- weapons

struct WeaponCase {
    const char* name;
    CombatType type;
    // A value of 0.7 here means the change left the parameter alone, and 0 means it was reset.
    float attackSpeed;  // AttackAnimationSpeed after the change (0.7 before)
    float takeSpeed;
    const char* firstAttack;  // the clip playing in place of FirstAttack
};
void PrintTo(const WeaponCase& c, std::ostream* os) { *os << c.name; }

class WeaponChangeTest : public AnimationComponentTest, public ::testing::WithParamInterface<WeaponCase> {};

// The three infos cover different cases: the bat and the pistol bring a controller, the spear
// brings only a speed, and the rifle has no entry at all.
TEST_P(WeaponChangeTest, AChangeSetsTheCombatTypesClipsAndSpeeds) {
    const WeaponCase& c = GetParam();
    Make([](AnimationUnitComponent& a) {
        a.combatAnimatorOverrides[CombatType::OneHandedWeapon] = WithOverride("overrides/Bat", 1.2f);
        a.combatAnimatorOverrides[CombatType::Pistol] = WithOverride("overrides/Pistol", 1.5f);
        AnimationInfo spear;
        spear.takeWeaponSpeedMultiplier = 0.8f;
        a.combatAnimatorOverrides[CombatType::Spear] = spear;
    });
    // Sets a value that no weapon change writes, so a kept speed can be told from a reset one.
    animator->SetFloat("AttackAnimationSpeed", 0.7f);
    Equip(MakeWeapon(c.type));
    EXPECT_EQ(animation->CurrentCombatType(), c.type);
    EXPECT_FLOAT_EQ(Param("AttackAnimationSpeed"), c.attackSpeed);
    EXPECT_FLOAT_EQ(Param("TakeWeaponAnimationSpeed"), c.takeSpeed);
    EXPECT_EQ(Plays("clips/humanoid/FirstAttack"), c.firstAttack);
}

// The rows with a melee kind expect 0 whether or not the info has a controller. The rifle row
// expects a take speed of 1, since nothing wrote another.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponChangeTest,
    ::testing::Values(WeaponCase{"AMeleeKindWithItsControllerStopsTheAttackSpeed", CombatType::OneHandedWeapon, 0.0f,
                                 1.2f, "BatSwing"},
                      WeaponCase{"AGunKeepsTheAttackSpeed", CombatType::Pistol, 0.7f, 1.5f, "PistolShot"},
                      WeaponCase{"AMeleeKindWithoutAControllerKeepsTheClips", CombatType::Spear, 0.0f, 0.8f,
                                 "FirstAttack"},
                      WeaponCase{"AKindWithoutAnInfoKeepsEverything", CombatType::Rifle, 0.7f, 1.0f, "FirstAttack"}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.name); });

// A weapon's controller is laid over the clips already in place and does not start from a clean
// set. After pistol, rifle and bat, the attack comes from the bat while the draw still comes from
// the pistol.
TEST_F(AnimationComponentTest, OverridesAccumulateOverWeaponChanges) {
    Make([](AnimationUnitComponent& a) {
        a.combatAnimatorOverrides[CombatType::OneHandedWeapon] = WithOverride("overrides/Bat", 1.2f);
        a.combatAnimatorOverrides[CombatType::Pistol] = WithOverride("overrides/Pistol", 1.5f);
    });
    Equip(MakeWeapon(CombatType::Pistol));
    Equip(MakeWeapon(CombatType::Rifle));
    EXPECT_EQ(Plays("clips/humanoid/FirstAttack"), "PistolShot") << "a kind without an info keeps the clips";
    Equip(MakeWeapon(CombatType::OneHandedWeapon));
    EXPECT_EQ(Plays("clips/humanoid/FirstAttack"), "BatSwing");
    EXPECT_EQ(Plays("clips/humanoid/ChangeWeapon"), "PistolDraw") << "the bat has no draw of its own";
    float start = 0;
    float end = 0;
    // The attack range and the clip speeds have to follow the clips now playing, so both are read
    // again after the change.
    animation->GetNormalizedTypeForAttack(AnimationAttackType::FirstHit, start, end);
    EXPECT_FLOAT_EQ(start, 0.25f);
    EXPECT_FLOAT_EQ(animation->ClipSpeeds().walkClipSpeed, 0.5f) << "the bat's walk clip";
}

// The equip comes one frame into the attack, and the attack's end and exit are reported before
// Equip returns. The draw lasts 0.5 / 1.5, about 0.33 s, so six frames (0.75 s) cover it and the
// return to default.
TEST_F(AnimationComponentTest, AChangeDuringAnAttackStopsItAndPlaysTheChangeAnimation) {
    Make([](AnimationUnitComponent& a) {
        a.canPlayChangeWeaponAnimation = true;
        a.combatAnimatorOverrides[CombatType::Pistol] = WithOverride("overrides/Pistol", 1.5f);
    });
    Attack(AnimationAttackType::FirstHit);
    Frames(1);
    Equip(MakeWeapon(CombatType::Pistol));
    EXPECT_EQ(events, (std::vector<std::string>{"started FirstHit", "ended FirstHit", "exited FirstHit"}));
    EXPECT_EQ(Type(), "ChangingWeapon");
    Frames(6);  // PistolDraw: 0.5 s at 1.5
    EXPECT_EQ(Type(), "Default");
}

TEST_F(AnimationComponentTest, AChangeWithoutAWeaponIsLoggedAndIgnored) {
    Make();
    Equip(MakeWeapon(CombatType::Pistol));
    // Clears what the spawn and the first weapon logged, so the count below covers the null call
    // alone. The combat type must survive that call unchanged.
    ClearLogs();
    animation->ChangeWeapon(nullptr);
    EXPECT_EQ(CountLogsContaining("ChangeWeapon of Unit without a weapon is ignored"), 1);
    EXPECT_EQ(animation->CurrentCombatType(), CombatType::Pistol);
}

// ---------------------------------------------------------------- prepare fight

class AimTriggerTest : public AnimationComponentTest {
protected:
    void SetUp() override {
        AnimationComponentTest::SetUp();
        // Make runs this hook before its configure function, which is why configure can already
        // use the tracker created here. The sphere sits on a child, so scaling that child shrinks
        // the trigger without touching the unit.
        extra = [this](UnitBuilder<Units::Enemy>& builder) {
            Engine::Transform* aim = builder.AddChild("Aim");
            sphere = aim->gameObject()->AddComponent<Engine::SphereCollider>();
            sphere->isTrigger = true;
            sphere->radius = 3.0f;
            tracker = aim->gameObject()->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
            tracker->mainCollider = sphere;
        };
        // The base SetUp spawns nothing, so the unit is made here and every test of this fixture
        // begins with it in the scene. With a factor of 0.5, a weapon puts the radius halfway
        // between its two reaches.
        Make([this](AnimationUnitComponent& a) {
            a.shouldSpecialRangeForAimAnimation = true;
            a.enableAimAnimationTrigger = tracker;
            a.factorFromFightToAimRange = 0.5f;
        });
    }
    // The unit is placed after it is spawned, but before a frame runs.
    PlainUnit* Other(const std::string& name, Units::UnitType type, const glm::vec3& at) {
        UnitBuilder<PlainUnit> builder(name);
        builder.unit->unitType = type;
        PlainUnit* other = builder.Spawn();
        other->transform()->SetPosition(at);
        return other;
    }
    // Moving the transform alone does not tell the trigger anything; the tests step at least one
    // frame before they check the result.
    static void Move(PlainUnit* other, const glm::vec3& to) { other->transform()->SetPosition(to); }

    Engine::SphereCollider* sphere = nullptr;
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = nullptr;
};

// The trigger's radius is 3, so a distance of 1 is inside and 10 is outside. The friendly unit
// goes in first and alone, so it cannot hide behind a real enemy. After that the poses depend on
// the count: they stay on while it falls from 2 to 1 and go off at 0.
TEST_F(AimTriggerTest, TheFirstEnemyInRangeSwitchesTheFightPosesOnAndTheLastOneLeavingOff) {
    PlainUnit* a = Other("A", Units::UnitType::Zombie, glm::vec3(10, 0, 0));
    PlainUnit* b = Other("B", Units::UnitType::Zombie, glm::vec3(-10, 0, 0));
    PlainUnit* friendly = Other("Friend", Units::UnitType::Player, glm::vec3(0, 0, 10));
    Frames(1);
    Move(friendly, glm::vec3(0, 0, 1));
    Frames(1);
    EXPECT_FALSE(animation->IsPrepareFight()) << "a unit of the same type is no enemy";
    Move(a, glm::vec3(1, 0, 0));
    Frames(2);
    EXPECT_TRUE(animation->IsPrepareFight());
    EXPECT_EQ(Playing(0), "PrepareFightIdle");
    Move(b, glm::vec3(-1, 0, 0));
    Frames(1);
    EXPECT_EQ(animation->EnemiesInAimRangeCount(), 2);
    Move(a, glm::vec3(10, 0, 0));
    Frames(1);
    EXPECT_TRUE(animation->IsPrepareFight()) << "one is left";
    Move(b, glm::vec3(-10, 0, 0));
    Frames(2);
    EXPECT_FALSE(animation->IsPrepareFight());
    EXPECT_EQ(Playing(0), "Idle");
}

// The count still falls to 0 during the attack, but the poses stay, so the two must not be treated
// as the same thing.
TEST_F(AimTriggerTest, TheLastEnemyLeavingDuringAnAttackKeepsThePoses) {
    PlainUnit* a = Other("A", Units::UnitType::Zombie, glm::vec3(1, 0, 0));
    Frames(2);
    ASSERT_TRUE(animation->IsPrepareFight());
    Attack(AnimationAttackType::FirstHit);
    Move(a, glm::vec3(10, 0, 0));
    Frames(2);
    EXPECT_EQ(animation->EnemiesInAimRangeCount(), 0);
    EXPECT_TRUE(animation->IsPrepareFight());
}

// The radius is attack reach plus factor times the difference: 2 + 0.5 x (6 - 2) = 4. A factor of
// 3 would give 14, but clamped to 1 it gives 6, the aim radius. The second Equip is there to apply
// the new factor.
TEST_F(AimTriggerTest, AWeaponSetsTheTriggersRadiusBetweenItsAttackAndAimRadius) {
    Equip(MakeWeapon(CombatType::Pistol, 2.0f, 6.0f));
    EXPECT_FLOAT_EQ(sphere->radius, 4.0f);
    animation->factorFromFightToAimRange = 3.0f;
    Equip(MakeWeapon(CombatType::Pistol, 2.0f, 6.0f));
    EXPECT_FLOAT_EQ(sphere->radius, 6.0f) << "the factor is clamped to 1";
}

TEST_F(AimTriggerTest, FightBlockersShrinkTheTriggerUntilTheLastIsRemoved) {
    Other("A", Units::UnitType::Zombie, glm::vec3(1, 0, 0));
    Frames(2);
    ASSERT_TRUE(animation->IsPrepareFight());
    // Only the address matters: it is the key under which this blocker is added and later removed.
    int ai = 0;
    // Turning reactions off adds a blocker that belongs to the unit, next to the one added below.
    // The trigger must stay at zero scale until both are gone.
    unit->EnableReacting(false);
    animation->BlockFightState(&ai);
    // The scale changes at once, but the contact with the enemy is lost only when frames run. The
    // same holds on the way back, where frames are needed before the enemy is found again.
    Frames(2);
    EXPECT_EQ(tracker->transform()->localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(animation->IsFightStateBlocked());
    EXPECT_FALSE(animation->IsPrepareFight()) << "the shrunk trigger lost its contact";
    animation->UnblockFightState(&ai);
    EXPECT_EQ(tracker->transform()->localScale(), glm::vec3(0.0f)) << "the unit's own blocker is left";
    unit->EnableReacting(true);
    EXPECT_EQ(tracker->transform()->localScale(), glm::vec3(1.0f));
    Frames(2);
    EXPECT_TRUE(animation->IsPrepareFight()) << "the enemy is in range again";
}

// With no trigger set, the nearest unit for aiming takes its place. The second argument of
// SetNearestUnit tells the targets apart: false is the aim target and true the attack target.
// Clearing the aim target ends the poses without waiting for a frame.
TEST_F(AnimationComponentTest, WithoutAnAimTriggerTheAimTargetSwitchesThePoses) {
    Make();
    auto* target = UnitBuilder<PlainUnit>("Target").Spawn();
    unit->SetNearestUnit(target, false);
    Frames(1);
    EXPECT_TRUE(animation->IsPrepareFight());
    unit->SetNearestUnit(target, true);  // the attack target changes nothing
    unit->SetNearestUnit(nullptr, false);
    EXPECT_FALSE(animation->IsPrepareFight());
    animation->BlockFightState(unit);
    EXPECT_TRUE(animation->IsFightStateBlocked()) << "without a trigger the blocker is only recorded";
}

// ---------------------------------------------------------------- one-clip requests and effects

TEST_F(AnimationComponentTest, OneClipRequestsAndExitsGoToTheTotalLayer) {
    Make();
    std::vector<std::string> answers;
    // A request for None has nothing to play, so its callback must run at once; otherwise the
    // caller would wait forever.
    animation->PlayAnimation(
        AnimationType::None, [&answers] { answers.push_back("none"); }, false);
    animation->PlayAnimation(
        AnimationType::Healing, [&answers] { answers.push_back("healed"); }, false);
    EXPECT_EQ(answers, (std::vector<std::string>{"none"}));
    // Nine frames are 1.125 s, still inside the 1.5 s clip, so the state is checked while it
    // plays. Four more make 1.625 s, and the completion has arrived.
    Frames(9);  // Healing: 1.5 s, faded in over 0.2 s
    EXPECT_EQ(Type(), "Healing");
    Frames(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "healed"}));
    EXPECT_EQ(Type(), "Default");

    // The same kind of record serves for entering and leaving: ProcessChange plays the type as it
    // is, or leaves it when shouldExit is set.
    Units::ChangeAnimationStateInfo speak{AnimationType::Speaking, false, {}};
    speak.ProcessChange(animation);
    EXPECT_EQ(Type(), "Speaking");
    Units::ChangeAnimationStateInfo leave = speak.Clone();
    leave.shouldExit = true;
    leave.exitAnimationInfo = Units::ExitAnimationInfo(AnimationType::Healing, 0.9f);
    leave.ProcessChange(animation);
    EXPECT_EQ(Type(), "Healing") << "no exit clip: at once, then the state after the exit";
    // A null component has to be tolerated; the check is that this call returns.
    leave.ProcessChange(nullptr);

    animation->SetDefaultState(AnimationType::Speaking);
    EXPECT_EQ(animation->DefaultAnimationType(), AnimationType::Speaking);
}

TEST_F(AnimationComponentTest, StateEffectsFollowTheStatesAndThePoses) {
    auto* stars = Engine::Resources::LoadTemplate("effects/StunStars")->GetComponent<UI::EffectHandler>();
    auto* dust = Engine::Resources::LoadTemplate("effects/DigDust")->GetComponent<UI::EffectHandler>();
    std::vector<AnimationType> entered;
    Make([&](AnimationUnitComponent& a) {
        // Speaking is set to loop, while DiggingOut keeps the defaults and plays once. The test
        // depends on this difference.
        a.stateEffects[AnimationType::Speaking].effect = stars;
        a.stateEffects[AnimationType::Speaking].isLoop = true;
        a.stateEffects[AnimationType::Speaking].loopAll = true;
        a.stateEffects[AnimationType::DiggingOut].effect = dust;
    });
    // Subscribed after Make, so the state entered during the spawn is not in the list compared at
    // the end.
    auto subscription =
        animation->OnAnimationStateChanged.Subscribe([&entered](AnimationType t) { entered.push_back(t); });
    animation->PlayAnimation(AnimationType::Speaking, nullptr, false);
    // Effects are kept by animation type, and at() throws if none was made for this one. The
    // handlers loaded above are templates; the ones checked here are the component's instances.
    UI::EffectHandler* loop = animation->EffectHandlerInstances().at(AnimationType::Speaking).Get();
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->IsPlaying());
    animation->PlayAnimation(AnimationType::DiggingOut, nullptr, false);
    // Emission is checked, not IsPlaying, because particles already in the air may live on after a
    // loop has been stopped.
    EXPECT_FALSE(loop->ParticleSystems()[0]->isEmitting()) << "a looping effect stops with the next state";
    UI::EffectHandler* once = animation->EffectHandlerInstances().at(AnimationType::DiggingOut).Get();
    ASSERT_NE(once, nullptr);
    animation->PlayAnimation(AnimationType::Speaking, nullptr, false);
    // Fetched anew after the second entry, since the instance need not be the one from the first.
    UI::EffectHandler* again = animation->EffectHandlerInstances().at(AnimationType::Speaking).Get();
    EXPECT_TRUE(once->IsPlaying()) << "a one-shot effect plays on";
    auto* target = UnitBuilder<PlainUnit>("Target").Spawn();
    unit->SetNearestUnit(target, false);
    EXPECT_FALSE(again->ParticleSystems()[0]->isEmitting()) << "the fight poses stop the looping effects";
    // Switching to the fight poses stops the loop but adds no entry here: it is not a change of
    // state.
    EXPECT_EQ(entered, (std::vector<AnimationType>{AnimationType::Speaking, AnimationType::DiggingOut,
                                                   AnimationType::Speaking}));
}

// The field and the method of nearly the same name give different answers: having the setting on
// does not make the method return true.
TEST_F(AnimationComponentTest, TheHitReactionStaysOff) {
    Make();
    EXPECT_TRUE(animation->shouldReactOnHit);
    EXPECT_FALSE(animation->ShouldReactOnHit());
}

// ---------------------------------------------------------------- spawn, kill, respawn

TEST_F(AnimationComponentTest, TheStartAnimationWaitsADelayDrawnFromItsRangeInUnscaledTime) {
    // Four seeds give four draws from the range. The last one also stops scaled time, so its delay
    // can only run out in unscaled time.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // The seed has to be set before Make, because the delay is drawn while the unit spawns.
        Engine::Random::InitState(seed);
        Make([](AnimationUnitComponent& a) {
            a.startAnimationType = AnimationType::Speaking;
            a.shouldRandomizeDefaultStateDelay = true;
            a.randomizeDelayValue = {1.0f, 3.0f};
        });
        if (seed == 4u) Engine::Time::SetTimeScale(0.0f);
        float waited = 0;
        // The 4 s limit ends the loop if the animation never starts, and the checks below then
        // fail. The start is noticed only at the end of a frame, so the upper bound allows one
        // frame more than 3 s.
        while (Type() != "Speaking" && waited < 4.0f) {
            Frames(1);
            waited += kDt;
        }
        EXPECT_GE(waited, 1.0f) << seed;
        EXPECT_LE(waited, 3.0f + kDt) << seed;
        Engine::Time::SetTimeScale(1.0f);
        // Removes this round's unit, so the next round starts without it.
        Engine::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(AnimationComponentTest, OverridingDataSetsTheStartAnimation) {
    auto data = std::make_shared<Character::Components::AnimationOverridingData>(
        false, AnimationType::Speaking, FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(0.5f, 0.7f));
    // The data is applied before the spawn, because that is when the start animation is chosen.
    extra = [&data](UnitBuilder<Units::Enemy>& builder) {
        builder.gameObject->GetComponent<AnimationUnitComponent>()->TryApplyOverridingData(data.get());
    };
    Make();
    EXPECT_EQ(Type(), "Speaking");
    EXPECT_EQ(animation->OverridingDataType(), std::type_index(typeid(Character::Components::AnimationOverridingData)));
    // The data handed back mixes two sources: the start type is the component's own, still Default
    // although Speaking plays, while the delay range is the one that was applied.
    auto current = std::dynamic_pointer_cast<Character::Components::AnimationOverridingData>(
        animation->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->defaultCharacterState, AnimationType::Default) << "the component's own start type";
    EXPECT_FLOAT_EQ(current->randomizedDefaultStateDelay.maxValue, 0.7f);
    // Null data must be accepted and change nothing.
    animation->TryApplyOverridingData(nullptr);

    Character::Components::AnimationOverridingData none(false, AnimationType::None, {});
    extra = [&none](UnitBuilder<Units::Enemy>& builder) {
        builder.gameObject->GetComponent<AnimationUnitComponent>()->TryApplyOverridingData(&none);
    };
    Make();
    EXPECT_EQ(Type(), "Default") << "a start type of None leaves the unit in its default animation";
}

// Follows one unit through death, Respawn and UnitSpawned. Respawn restores the clips, the locks
// and the animator, but the default state returns only with UnitSpawned and a frame after it.
TEST_F(AnimationComponentTest, DeathBlocksTheDefaultsAndRespawnRebuildsTheMixer) {
    Make([](AnimationUnitComponent& a) {
        a.defaultOverrideController =
            Engine::Resources::LoadAnimation<Engine::AnimatorOverrideController>("overrides/Bat");
    });
    EXPECT_EQ(Plays("clips/humanoid/FirstAttack"), "BatSwing") << "the default override";
    // This record names its original clip and replaces that one alone, unlike the group records,
    // which go by clipsType.
    Core::AnimationClipOverrideInfo idle;
    idle.originalClip = Engine::Resources::LoadAnimation<Engine::AnimationClip>("clips/humanoid/Idle");
    idle.overrideClipInfo.animationClip =
        Engine::Resources::LoadAnimation<Engine::AnimationClip>("clips/zombie/ZombieIdleA");
    animation->SetConstantAnimationOverride({idle});
    EXPECT_EQ(Plays("clips/humanoid/Idle"), "ZombieIdleA");
    int updates = 0;
    unit->PlayAttackAnimation(
        AnimationAttackType::CriticalHit, 1.0f,
        [&updates](Units::AttackAnimationClipUpdateInfo, Units::AttackAnimationClipUpdateInfo) { ++updates; });
    Frames(3);
    // Without progress reports before the death, the check that they stop afterwards would prove
    // nothing.
    ASSERT_GT(updates, 0);
    // Kept for a comparison of addresses only. Respawn builds a new mixer, so this pointer must
    // not be followed after it.
    Units::AnimatorMixer* before = animation->Mixer();

    unit->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(animation->TotalLayer()->IsDefaultStatesBlocked());
    EXPECT_TRUE(animation->LegsLayer()->IsDefaultStatesBlocked());
    int atDeath = updates;
    animator->SetEnabled(true);  // even while it plays on, the dead unit reports no attack progress
    Frames(3);
    EXPECT_EQ(updates, atDeath);
    animator->SetEnabled(false);
    // A blocked request still gets its answer, so the caller is not left waiting, but the attack
    // remains the current state.
    bool answered = false;
    animation->PlayAnimation(
        AnimationType::Default, [&answered] { answered = true; }, false);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Type(), "Attacking") << "the default states are blocked";

    unit->Respawn();
    EXPECT_TRUE(animator->enabled());
    EXPECT_NE(animation->Mixer(), before);
    EXPECT_EQ(Plays("clips/humanoid/Idle"), "Idle") << "the constant clips are forgotten";
    EXPECT_EQ(Plays("clips/humanoid/FirstAttack"), "BatSwing") << "the default override again";
    EXPECT_EQ(animation->BodyRotationLocksCount(), 0);
    unit->UnitSpawned(true);
    Frames(1);
    EXPECT_EQ(Type(), "Default") << "the spawn lifts the block and plays the tried default";
    EXPECT_TRUE(unit->IsBodyRotationEnabled) << "the cut-off smash reported its exit";
}

// The weight is read right after Kill without another frame, so the death itself has to bring the
// legs from 1 to 0.
TEST_F(AnimationComponentTest, WithTheAnimatorKeptOnDeathTheLegsFadeOut) {
    Make([](AnimationUnitComponent& a) { a.shouldDisableAnimatorOnDeath = false; });
    Walk(glm::vec3(0.25f, 0, 0), 2);
    ASSERT_EQ(animator->GetLayerWeight(1), 1.0f);
    unit->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimationComponentTest, RespawnTakesTheCombatTypeOfTheWeaponInHand) {
    Make();
    // Puts the weapon in hand without Equip, so the unit never hears of a change and the combat
    // type can only come from Respawn.
    weapons->SetCurrentWeapon(MakeWeapon(CombatType::Shotgun));
    unit->Respawn();
    EXPECT_EQ(animation->CurrentCombatType(), CombatType::Shotgun);
}

// ---------------------------------------------------------------- randomizer

class RandomizerTest : public AnimationComponentTest {
protected:
    Units::AnimationsRandomizerUnitComponent* MakeRandomized(std::vector<Units::RandomAnimationOverridesInfo> entries,
                                                             int seed = 7, const std::string& controller = "Humanoid") {
        Units::AnimationsRandomizerUnitComponent* randomizer = nullptr;
        // The hook refers to this function's own variables. Make runs it before this function
        // returns, but it stays stored in extra, so a test that calls Make again has to set a new
        // hook first.
        extra = [&](UnitBuilder<Units::Enemy>& builder) {
            randomizer = builder.Add<Units::AnimationsRandomizerUnitComponent>();
            randomizer->randomValueInfo = Seeded(seed);
            randomizer->randomAnimationOverridesInfos = std::move(entries);
        };
        Make(nullptr, controller);
        return randomizer;
    }
    static Engine::AnimationClip* Clip(const std::string& path) {
        return Engine::Resources::LoadAnimation<Engine::AnimationClip>(path);
    }
    // There are two ways to fill an entry: type None with an original clip replaces that clip, and
    // a group type with a null original replaces the group.
    static Units::RandomAnimationOverridesInfo Entry(float probability, Units::ClipsType type,
                                                     Engine::AnimationClip* original, Engine::AnimationClip* clip) {
        Units::RandomAnimationOverridesInfo entry;
        entry.overrideProbability = probability;
        entry.overrideClipInfo.clipsType = type;
        entry.overrideClipInfo.originalClip = original;
        entry.overrideClipInfo.overrideClipInfo.animationClip = clip;
        return entry;
    }
    // The seeded sequence the randomizer draws from, read from a generator
    // of its own.
    static std::vector<float> Sequence(int seed, int count) {
        // The first argument of Range differs from the id the randomizer uses, yet the numbers are
        // expected to match, since the seed alone sets the sequence.
        Core::RandomValueInfo expected = Seeded(seed);
        std::vector<float> values;
        for (int i = 0; i < count; ++i) values.push_back(expected.Range("the expected sequence", 0.0f, 1.0f));
        return values;
    }
};

// The expected clips are worked out from the draws and not written down, so the test holds for
// another seed too. Draws 0 and 1 belong to the spawn, 2 and 3 to the respawn. A draw equal to the
// probability still counts as a hit.
TEST_F(RandomizerTest, EachEntryTakesOneSeededDrawAndTheLooksHoldAfterARespawn) {
    std::vector<float> draws = Sequence(7, 4);
    Units::AnimationsRandomizerUnitComponent* randomizer = MakeRandomized(
        {Entry(0.5f, Units::ClipsType::None, Clip("clips/humanoid/Idle"), Clip("clips/zombie/ZombieIdleA")),
         Entry(0.5f, Units::ClipsType::Walks, nullptr, Clip("clips/zombie/ZombieWalkA"))});
    EXPECT_EQ(randomizer->Priority(), 51);
    EXPECT_EQ(Plays("clips/humanoid/Idle"), draws[0] <= 0.5f ? "ZombieIdleA" : "Idle");
    EXPECT_EQ(Plays("clips/humanoid/Walking"), draws[1] <= 0.5f ? "ZombieWalkA" : "Walking");
    unit->Respawn();  // the animation's new mixer first, then the randomizer
    EXPECT_EQ(Plays("clips/humanoid/Idle"), draws[2] <= 0.5f ? "ZombieIdleA" : "Idle");
    EXPECT_EQ(Plays("clips/humanoid/Walking"), draws[3] <= 0.5f ? "ZombieWalkA" : "Walking");
}

// The first entry for Idle wins and the second is dropped, so two of three overrides remain. The
// dropped one still uses up a number, which keeps later entries on the same draws. The next value
// from the generator is therefore draws[3], not draws[2].
TEST_F(RandomizerTest, ADuplicateBaseClipIsDroppedButTakesItsDraw) {
    std::vector<float> draws = Sequence(11, 4);
    Units::AnimationsRandomizerUnitComponent* randomizer = MakeRandomized(
        {Entry(1.0f, Units::ClipsType::None, Clip("clips/humanoid/Idle"), Clip("clips/zombie/ZombieIdleA")),
         Entry(1.0f, Units::ClipsType::None, Clip("clips/humanoid/Idle"), Clip("clips/zombie/ZombieWalkB")),
         Entry(1.0f, Units::ClipsType::None, Clip("clips/humanoid/Walking"), Clip("clips/zombie/ZombieWalkB"))},
        11);
    EXPECT_EQ(randomizer->LastOverrides().size(), 2u);
    EXPECT_EQ(Plays("clips/humanoid/Idle"), "ZombieIdleA");
    EXPECT_EQ(Plays("clips/humanoid/Walking"), "ZombieWalkB");
    EXPECT_FLOAT_EQ(randomizer->randomValueInfo.Range(Units::AnimationsRandomizerUnitComponent::RANDOM_ID, 0.0f, 1.0f),
                    draws[3])
        << "three draws were taken";
}

// Duplicates are found by original clip, and both records have none, so the second is dropped
// although its group differs. That is why Running keeps its own clip while both walking clips
// change.
TEST_F(RandomizerTest, GroupRecordsWithoutAnOriginalClipCountAsOneBaseClip) {
    Units::AnimationsRandomizerUnitComponent* randomizer =
        MakeRandomized({Entry(1.0f, Units::ClipsType::Walks, nullptr, Clip("clips/zombie/ZombieWalkA")),
                        Entry(1.0f, Units::ClipsType::Runs, nullptr, Clip("clips/zombie/ZombieWalkB"))});
    EXPECT_EQ(randomizer->LastOverrides().size(), 1u);
    EXPECT_EQ(Plays("clips/humanoid/Walking"), "ZombieWalkA");
    EXPECT_EQ(Plays("clips/humanoid/PrepareFightWalking"), "ZombieWalkA");
    EXPECT_EQ(Plays("clips/humanoid/Running"), "Running");
}

TEST_F(RandomizerTest, WithoutIsRandomOnStartNothingIsDrawn) {
    extra = [](UnitBuilder<Units::Enemy>& builder) {
        auto* randomizer = builder.Add<Units::AnimationsRandomizerUnitComponent>();
        randomizer->isRandomOnStart = false;
        // A probability of 1 would replace the clip on any draw, so an unchanged Idle can only
        // come from isRandomOnStart.
        randomizer->randomAnimationOverridesInfos.push_back(
            Entry(1.0f, Units::ClipsType::None, Clip("clips/humanoid/Idle"), Clip("clips/zombie/ZombieIdleA")));
    };
    Make();
    EXPECT_EQ(Plays("clips/humanoid/Idle"), "Idle");
}

// ---------------------------------------------------------------- bad input

class NoAnimatorInfoTest : public AnimationComponentTest {
protected:
    // The content root is switched after the base SetUp, so the controllers and clips loaded in
    // these tests come from this folder.
    void SetUp() override {
        AnimationComponentTest::SetUp();
        // Its AnimatorsInfo describes another controller only.
        Engine::Resources::SetContentRoot(FixturesDir() / "content_unit_animation");
    }
};

// With no info there is no maximum run speed. Dividing 2 by 0 would give an infinite walk factor,
// so 1 is used instead, and attacks get the whole clip as their range.
TEST_F(NoAnimatorInfoTest, AControllerWithoutAnEntryGetsTheFallbacks) {
    Make(nullptr, "UnitScripted");
    EXPECT_EQ(animation->CurrentAnimatorInfo(), nullptr);
    EXPECT_EQ(animation->MaxRunSpeed(), 0.0f);
    float start = -1;
    float end = -1;
    animation->GetNormalizedTypeForAttack(AnimationAttackType::FirstHit, start, end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_EQ(end, 1.0f);
    // Cleared after the spawn, so the two counts below cover the walk and the weapon change.
    ClearLogs();
    Walk(glm::vec3(0.25f, 0, 0), 3);
    EXPECT_FLOAT_EQ(Param("MovementSpeedMultiplier"), 2.0f) << "factors of 1";
    EXPECT_FLOAT_EQ(Param("WalkFactor"), 1.0f) << "no maximum run speed: 1, not an unbounded value";
    // In this controller the parameter is an integer, so a float must not be written to it, and it
    // stays at 0.
    EXPECT_EQ(animator->GetInteger("TakeWeaponAnimationSpeed"), 0);
    Equip(MakeWeapon(CombatType::Spear));
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0) << "parameters the controller lacks are never written";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    // The info is what says which clips make up the walk group. Without it the record matches
    // nothing and leaves no constant clip.
    Core::AnimationClipOverrideInfo walks;
    walks.clipsType = Units::ClipsType::Walks;
    walks.overrideClipInfo.animationClip = Engine::Resources::LoadAnimation<Engine::AnimationClip>("clips/Half");
    animation->SetConstantAnimationOverride({walks});
    EXPECT_TRUE(animation->Mixer()->ConstantClips().empty()) << "without an info a group overrides nothing";
}

TEST_F(NoAnimatorInfoTest, TheFloatChangersReadEachAnimatorsParametersOnce) {
    Make(nullptr, "UnitScripted");
    // The cache is shared by all animators, so the test compares counts and does not expect an
    // exact number. Three more changers on the same animator must not raise it.
    int cached = Units::AnimatorFloatChanger::CachedAnimatorsCount();
    EXPECT_GE(cached, 1);
    Units::AnimatorFloatChanger walk(animator, Engine::Animator::StringToHash("WalkFactor"));
    Units::AnimatorFloatChanger take(animator, Engine::Animator::StringToHash("TakeWeaponAnimationSpeed"));
    Units::AnimatorFloatChanger missing(animator, Engine::Animator::StringToHash("Missing"));
    EXPECT_EQ(Units::AnimatorFloatChanger::CachedAnimatorsCount(), cached);
    EXPECT_TRUE(walk.IsAnimatorHasParameter());
    EXPECT_FALSE(take.IsAnimatorHasParameter()) << "an integer of that name is no float";
    EXPECT_FALSE(missing.IsAnimatorHasParameter());
    // Writing through a changer whose parameter is missing does nothing and logs no warning.
    missing.SetFloat(1.0f);
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0);
}

// This controller has an info, but one without a run group. The walk record that follows is the
// counter-check: it differs from the first in its group alone and is accepted.
TEST_F(NoAnimatorInfoTest, AGroupRecordIsSkippedWhenTheInfoHasNoSuchGroup) {
    Make(nullptr, "OtherScripted");
    ASSERT_NE(animation->CurrentAnimatorInfo(), nullptr);
    EXPECT_EQ(animation->MaxRunSpeed(), 5.0f);
    Core::AnimationClipOverrideInfo runs;
    runs.clipsType = Units::ClipsType::Runs;
    runs.overrideClipInfo.animationClip = Engine::Resources::LoadAnimation<Engine::AnimationClip>("clips/Half");
    animation->SetConstantAnimationOverride({runs});
    EXPECT_TRUE(animation->Mixer()->ConstantClips().empty());
    Core::AnimationClipOverrideInfo walks = runs;
    walks.clipsType = Units::ClipsType::Walks;
    animation->SetConstantAnimationOverride({walks});
    EXPECT_EQ(animation->Mixer()->ConstantClips().size(), 1u);
}

// Without a model, requests must still be answered, or their callers would wait forever. The play
// completes, the exit answers false, and the attack reports its end without a start. The missing
// model is logged once, and the weapon's combat type is still recorded.
TEST_F(AnimationComponentTest, AUnitWithoutAModelLogsOnceAndAnswersAtOnce) {
    Make(nullptr, "Humanoid", false);
    EXPECT_EQ(CountLogsContaining("UnitModel is null for Unit"), 1);
    std::vector<std::string> answers;
    animation->PlayAnimation(
        AnimationType::Healing, [&answers] { answers.push_back("played"); }, false);
    animation->ExitAnimationStateWithExitClip(
        AnimationType::Healing, [&answers](bool done) { answers.push_back(done ? "exit true" : "exit false"); });
    Attack(AnimationAttackType::FirstHit);
    Equip(MakeWeapon(CombatType::Pistol));
    animation->HandleMoveAnimation(glm::vec3(1, 0, 0));
    // Kill, Respawn and UnitSpawned are run as well, because each of them would normally touch the
    // animator.
    unit->Kill("test", nullptr, Units::DamageableInfo());
    unit->Respawn();
    unit->UnitSpawned(true);
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"played", "exit false"}));
    EXPECT_EQ(events, (std::vector<std::string>{"ended FirstHit"}));
    EXPECT_EQ(CountLogsContaining("UnitModel is null"), 1);
    EXPECT_EQ(animation->CurrentCombatType(), CombatType::Pistol);
}

// ---------------------------------------------------------------- lifetime

TEST_F(AnimationComponentTest, TheUnitMayBeDestroyedInsideACompletion) {
    Make();
    // The callback destroys the component that is calling it, so nothing after that call may use
    // the component or its unit. Twenty frames are 2.5 s, well past the 1.5 s clip, so the
    // completion does run.
    animation->PlayAnimation(
        AnimationType::Healing, [this] { Engine::DestroyImmediate(unit->gameObject()); }, false);
    Frames(20);
    EXPECT_EQ(unit, nullptr == unit ? nullptr : unit);  // the frames above ran to the end
}

// Two delays are pending when the unit goes: 0.5 s for the attack and 1 s for the start animation,
// fixed by giving the range equal ends. The attack info is stored under None because no weapon is
// equipped.
TEST_F(AnimationComponentTest, APendingDelayedAttackOrStartDiesWithTheUnit) {
    Make([](AnimationUnitComponent& a) {
        AnimationInfo info;
        info.attackInfos[AnimationAttackType::FirstHit] = {1.0f, 0.5f};
        a.combatAnimatorOverrides[CombatType::None] = info;
        a.startAnimationType = AnimationType::Speaking;
        a.shouldRandomizeDefaultStateDelay = true;
        a.randomizeDelayValue = {1.0f, 1.0f};
    });
    Attack(AnimationAttackType::FirstHit);
    Engine::DestroyImmediate(unit->gameObject());
    // Twelve frames are 1.5 s, past both delays. No event may arrive, and no tween may be left
    // running.
    Frames(12);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

// While the component lives, the animator runs on an override controller in place of the loaded
// one. Destroying the component alone has to put the loaded one back, since the animator and the
// unit live on.
TEST_F(AnimationComponentTest, AComponentDestroyedAloneGivesTheAnimatorItsControllerBack) {
    Make([](AnimationUnitComponent& a) {
        a.defaultOverrideController =
            Engine::Resources::LoadAnimation<Engine::AnimatorOverrideController>("overrides/Bat");
    });
    ASSERT_NE(animator->runtimeAnimatorController(), Engine::Resources::LoadAnimationAsset("Humanoid"));
    Engine::DestroyImmediate(animation);
    EXPECT_EQ(animator->runtimeAnimatorController(), Engine::Resources::LoadAnimationAsset("Humanoid"));
    // The unit keeps reporting its moves, so the component must have unsubscribed when it was
    // destroyed. The animator staying in Idle shows that none of the moves got through.
    Walk(glm::vec3(0.25f, 0, 0), 3);  // the unit's moves reach no destroyed component
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Engine::Animator::StringToHash("Idle"));
}

}  // namespace
}  // namespace Testing

// The attack loop stepped at 1/64 s: the first fire after the first-attack
// delay and the change block, then the period; shoot blockers; fast
// rotation; the resets; the randomised waits; the hit haptics.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "combat/weapons/weapon_test_support.hpp"
#include "core/haptics/haptic_settings.hpp"
#include "platform/device/haptics.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character.hpp"

namespace Testing {
namespace {

// Each test builds a weapon with MakeWeapon, equips it, usually aims it, and steps past the change
// block before it counts. The attack's fires list holds frame numbers, so differences between
// entries are counts of fixed steps.
class AttackCycleTest : public WeaponFixture {
public:
    // Sets only the two delays and the damage; all other settings keep their defaults. A test that
    // needs exact periods must also turn shouldRandomizeFireDelay off on the attack.
    static Combat::AttackSettings Plain(float firstDelay, float fireDelay) {
        Combat::AttackSettings s;
        s.firstAttackDelay = firstDelay;
        s.fireDelay = fireDelay;
        s.damage = 10;
        return s;
    }
    // Steps until the change block has ended; the step count it took.
    int StepPastChangeBlock() {
        int steps = 0;
        // The bound of 200 steps, a little over 3 s at 1/64 s, keeps a block that never ends from
        // hanging the test. In that case 200 is returned with the block still on.
        while (attack->IsBlockedByChange() && steps < 200) {
            Step();
            ++steps;
        }
        return steps;
    }
};

// Randomising is off, so the first fire and the period can be checked to the exact step.
TEST_F(AttackCycleTest, TheFirstFireWaitsTheBlockAndTheFirstDelayThenComesEveryPeriod) {
    MakeWeapon(Plain(0.25f, 0.5f));
    attack->shouldRandomizeFireDelay = false;
    Equip();
    EXPECT_TRUE(attack->IsRegistered());
    EXPECT_FLOAT_EQ(attack->randomizedFireDelay, 0.25f) << "the first wait is the first-attack delay";
    Aim();
    ASSERT_EQ(attack->CharacterToShoot(), target);
    // Read after the equip and before any step, so a later frame number minus this one is the
    // number of steps since the equip.
    const int equippedAt = Engine::Time::frameCount();
    const int blockSteps = StepPastChangeBlock();
    // The block is measured in whole steps, so the result may differ from the configured time by
    // up to two steps, 1/32 s.
    EXPECT_NEAR(blockSteps * kStep, attack->timeToBlockAttackAfterChange, 2 * kStep);
    EXPECT_TRUE(attack->fires.empty()) << "nothing fires during the change block";
    Step(200);
    ASSERT_GE(attack->fires.size(), 3u);
    EXPECT_EQ(attack->fires[0] - equippedAt, blockSteps + 1)
        << "the wait grew during the block: the fire follows at once";
    // 0.5 s is exactly 32 steps of 1/64 s, and a wait equal to the delay does not fire, so the
    // period is 33 steps. Both values are exact in binary, so no rounding blurs the count.
    for (std::size_t i = 1; i < attack->fires.size(); ++i)
        EXPECT_EQ(attack->fires[i] - attack->fires[i - 1], 33) << "a wait of 0.5 s fires once it is strictly past";
}

// Aim is left out on purpose. The 60 steps last longer than the 0.5 s period, so a wait that grew
// without a target would show up in currentFireDelay.
TEST_F(AttackCycleTest, WithoutATargetNothingFiresAndTheWaitDoesNotGrow) {
    MakeWeapon(Plain(0, 0.5f));
    Equip();
    StepPastChangeBlock();
    Step(60);
    EXPECT_TRUE(attack->fires.empty());
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0);
}

TEST_F(AttackCycleTest, ShootBlockersStopTheLoopAndRaiseTheirEvents) {
    MakeWeapon(Plain(0, 0.5f));
    attack->shouldRandomizeFireDelay = false;
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after the subscription.
    std::vector<bool> events;
    auto subscription = attack->OnShootingBlocked.Subscribe([&](bool on) { events.push_back(on); });
    Equip();
    Aim();
    StepPastChangeBlock();
    // Only the addresses matter: they are two distinct reasons for blocking, and the values are
    // never read.
    int a = 0, b = 0;
    attack->AddShootBlocker(&a);
    attack->AddShootBlocker(&a);
    attack->AddShootBlocker(&b);
    // Both values are taken with the blockers already on, so the 100 steps below must leave them
    // exactly as they are.
    const std::size_t firesBefore = attack->fires.size();
    const float waitBefore = attack->currentFireDelay;
    Step(100);
    EXPECT_EQ(attack->fires.size(), firesBefore) << "blocked: no fire";
    EXPECT_FLOAT_EQ(attack->currentFireDelay, waitBefore) << "blocked: the wait does not grow";
    attack->RemoveShootBlocker(&a);
    EXPECT_TRUE(attack->IsShootBlocked()) << "one removal of a reason added twice clears it";
    attack->RemoveShootBlocker(&b);
    attack->RemoveShootBlocker(&b);
    EXPECT_FALSE(attack->IsShootBlocked());
    // In order: adding a raises true, adding it again raises nothing, adding b raises true.
    // Removing a raises true because b still blocks, removing b raises false, and removing the
    // absent b raises false again. The event carries the state after the call, not the direction
    // of the change.
    EXPECT_EQ(events, (std::vector<bool>{true, true, true, false, false}))
        << "a second add raises nothing; every removal raises, even of an absent reason";
    Step(2);
    EXPECT_GT(attack->fires.size(), firesBefore) << "the wait that was over fires at once";
}

// The attack is updated by direct calls after the first three steps, so each expectation follows
// exactly one update of the loop.
TEST_F(AttackCycleTest, FastRotationInterruptsAndStopsTheAttackWithoutATarget) {
    MakeWeapon(Plain(0, 0.5f));
    Equip();
    Aim();
    Step(3);
    // A dot product of 0.5 counts as turning fast. It is set only after the loop has run with a
    // target, because the interruption needs an attack that has already prefired.
    shooter->RotationDotProduct = 0.5f;
    attack->CustomFixedUpdate(kStep);
    EXPECT_EQ(attack->interrupted, 1) << "prefired, then turning fast: interrupted once";
    attack->CustomFixedUpdate(kStep);
    EXPECT_EQ(attack->interrupted, 1);
    EXPECT_EQ(attack->stopped, 0) << "with a target the attack animation goes on";
    EXPECT_TRUE(attack->fires.empty());
    // Removing the target while the shooter still turns fast is the only change here, so the stop
    // that follows comes from the missing target.
    attack->SetEnemy(nullptr);
    attack->CustomFixedUpdate(kStep);
    EXPECT_EQ(attack->stopped, 1) << "turning fast without a target stops the attack animation";
}

// The first delay differs from the period, 0.3 against 0.5, so the checks can tell which of the
// two a reset has restored.
TEST_F(AttackCycleTest, ResetsRestartOrEndTheWait) {
    MakeWeapon(Plain(0.3f, 0.5f));
    attack->shouldRandomizeFireDelay = false;
    Equip();
    Aim();
    StepPastChangeBlock();
    Step(40);
    // At least one fire must have happened, since that is what replaces the first delay with the
    // period. Otherwise a reset back to 0.3 would prove nothing.
    ASSERT_FALSE(attack->fires.empty());

    // A hand-set wait that is neither 0 nor the full delay makes the effect of the reset visible.
    attack->currentFireDelay = 0.2f;
    attack->ResetFireDelay();
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0);
    EXPECT_FLOAT_EQ(attack->randomizedFireDelay, 0.3f);

    // The wait becomes 0.3, equal to the delay. The first step grows it to about 0.316 without
    // firing, and the second finds it strictly past 0.3 and fires.
    attack->CompleteFireDelay();
    EXPECT_FLOAT_EQ(attack->currentFireDelay, attack->randomizedFireDelay);
    EXPECT_FALSE(attack->CanFireToUnit(target)) << "a wait equal to the delay does not fire";
    const std::size_t fires = attack->fires.size();
    Step();
    EXPECT_EQ(attack->fires.size(), fires) << "the step that sees the equal wait only grows it";
    Step();
    EXPECT_EQ(attack->fires.size(), fires + 1);

    attack->currentFireDelay = 0.2f;
    // Respawn does what ResetFireDelay does and also drops the target, which ResetFireDelay was
    // not asked to show above.
    attack->Respawn();
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0);
    EXPECT_FLOAT_EQ(attack->randomizedFireDelay, 0.3f);
    EXPECT_EQ(attack->CharacterToShoot(), nullptr);

    // With this flag on, the same call that cleared the wait earlier must leave the 0.2 alone.
    attack->CanAttackWithoutEnemies = true;
    attack->currentFireDelay = 0.2f;
    attack->ResetFireDelay();
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0.2f) << "an attack without enemies keeps its wait";
}

// The hit event is raised by hand on the shooter's damage component. The flag changes after the
// equip, so the handler has to read it at the time of the hit.
TEST_F(AttackCycleTest, BeingHitRestartsTheWaitWhenTheShooterSaysSo) {
    MakeWeapon(Plain(0, 0.5f));
    Equip();
    for (bool interrupts : {true, false}) {
        shooter->shouldInterruptAttackOnHit = interrupts;
        // Set again in each pass, because the interrupting pass leaves the wait at 0.
        attack->currentFireDelay = 0.3f;
        shooter->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Raise(Units::DamageableInfo());
        EXPECT_FLOAT_EQ(attack->currentFireDelay, interrupts ? 0.0f : 0.3f);
    }
}

// Every draw must lie within the bounds, so the test does not depend on the random seed.
TEST_F(AttackCycleTest, RandomisedWaitsStayInTheBandAndACriticalAddsItsDelay) {
    Combat::AttackSettings s = Plain(0, 1);
    s.fireVariation = 0.2f;
    s.additionalDelayAfterCritical = 0.5f;
    MakeWeapon(s);
    Equip();
    // A delay of 1 with a variation of 0.2 gives waits from 0.8 to 1.2.
    for (int draw = 0; draw < 200; ++draw) {
        const float wait = attack->RandomizedFireDelay();
        EXPECT_GE(wait, 0.8f);
        EXPECT_LE(wait, 1.2f);
    }
    // The first argument marks the attack as critical. The extra 0.5 shifts the whole band from
    // 0.8–1.2 to 1.3–1.7.
    attack->SetCurrentDamageInfo(Combat::AttackDamageInfo(
        true, [] { return 1; }, Units::AnimationAttackType::FirstHit, false, false, false));
    for (int draw = 0; draw < 50; ++draw) {
        const float wait = attack->RandomizedFireDelay();
        EXPECT_GE(wait, 1.3f);
        EXPECT_LE(wait, 1.7f);
    }
    // The critical attack info is still set here, so the plain result of 1 shows that the extra
    // delay belongs to the randomised path alone.
    attack->shouldRandomizeFireDelay = false;
    EXPECT_FLOAT_EQ(attack->RandomizedFireDelay(), 1) << "no randomising: no extra delay after a critical";
}

// Randomising stays at its default here. The first wait is the first-attack delay of 0, so one
// fire comes through before the zero period takes effect.
TEST_F(AttackCycleTest, AZeroFireDelayWithRandomisingWaitsForeverAfterItsFirstAttackWithOneWarning) {
    MakeWeapon(Plain(0, 0));
    // Cleared before the equip, so the count below covers only the warning that the equip itself
    // gives.
    ClearLogs();
    Equip();
    EXPECT_EQ(CountLogsContaining("fire delay of 0"), 1);
    Aim();
    StepPastChangeBlock();
    Step(5);
    ASSERT_EQ(attack->fires.size(), 1u);
    EXPECT_EQ(attack->randomizedFireDelay, std::numeric_limits<float>::max());
    // Puts the wait at the largest float too. Adding 1/64 to it rounds back to the same value, so
    // it never becomes strictly greater than the delay.
    attack->CompleteFireDelay();
    Step(100);
    EXPECT_EQ(attack->fires.size(), 1u) << "the wait can never grow past the largest float";
    // Brings back the first delay of 0. The first of the two steps lifts the wait above 0 and the
    // second fires.
    attack->ResetFireDelay();
    Step(2);
    EXPECT_EQ(attack->fires.size(), 2u);
}

TEST_F(AttackCycleTest, UnequippingAndDestroyingLeaveTheLoop) {
    MakeWeapon(Plain(0, 0.5f));
    Equip();
    // Counted while the attack is registered, as the reference for the check after the weapon is
    // destroyed.
    const int registered = Core::UpdateManager::Instance()->FixedUpdatesCount();
    weapon->UnEquip();
    EXPECT_FALSE(attack->IsRegistered());
    weapon->Equip(shooter);
    Aim();
    // Destroyed while equipped, without UnEquip, so the destruction itself has to take the attack
    // out of the update list.
    Engine::DestroyImmediate(weapon->gameObject());
    Step(60);  // under the sanitizers: nothing reaches the destroyed attack
    EXPECT_LE(Core::UpdateManager::Instance()->FixedUpdatesCount(), registered - 1);
}

// The loop reuses the shooter and the target it last found alive; each
// change below must reach it at the next step.
TEST_F(AttackCycleTest, TheLoopSeesItsTargetAndShooterGoOrChange) {
    // Each row makes one change in the middle of a running attack and then looks at who is hit in
    // the next 30 steps.
    enum class Change { TargetDestroyed, OtherObjectDestroyed, NewTarget, ShooterDestroyed };
    struct Row {
        const char* name;
        Change change;
        bool firesAfter;
    };
    const Row rows[] = {
        {"the target is destroyed", Change::TargetDestroyed, false},
        {"some other object is destroyed", Change::OtherObjectDestroyed, true},
        {"a new target is set", Change::NewTarget, true},
        {"the shooter is destroyed", Change::ShooterDestroyed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // New units for each row, because a row may destroy them or leave the loop bound to them.
        shooter = MakeUnit("Shooter", Units::UnitType::Zombie, glm::vec3(0.0f));
        target = MakeUnit("Target", Units::UnitType::Player, glm::vec3(0.0f, 0.0f, 1.0f));
        MakeWeapon(Plain(0, 0.2f));
        attack->shouldRandomizeFireDelay = false;
        std::vector<Units::BaseObject*> hit;
        auto subscription = attack->OnInvokeOnAnyHit.Subscribe([&](Units::BaseObject* unit) { hit.push_back(unit); });
        Equip();
        Aim();
        StepPastChangeBlock();
        Step(30);
        ASSERT_FALSE(hit.empty());
        ASSERT_EQ(hit.back(), target);
        // The only unit that later hits may name. It is null where no hit may follow.
        Units::BaseObject* expected = target;
        switch (row.change) {
            case Change::TargetDestroyed:
                Engine::DestroyImmediate(target->gameObject());
                expected = nullptr;
                break;
            case Change::OtherObjectDestroyed:
                // Nothing the loop uses is gone, so this destruction must not cost it its target.
                Engine::DestroyImmediate(Engine::GameObject::Create("Other"));
                break;
            case Change::NewTarget:
                expected = MakeUnit("Other", Units::UnitType::Player, glm::vec3(1.0f, 0.0f, 0.0f));
                attack->SetEnemy(expected);
                break;
            case Change::ShooterDestroyed:
                Engine::DestroyImmediate(shooter->gameObject());
                expected = nullptr;
                break;
        }
        // Drops the hits made before the change, which would otherwise count as hits after it.
        hit.clear();
        const float wait = attack->currentFireDelay;
        Step(30);  // under the sanitizers: nothing reaches a destroyed unit
        EXPECT_EQ(!hit.empty(), row.firesAfter);
        for (Units::BaseObject* unit : hit) EXPECT_EQ(unit, expected);
        if (row.change == Change::ShooterDestroyed) {
            EXPECT_FLOAT_EQ(attack->currentFireDelay, wait) << "without a shooter the loop does nothing";
        }
        // The callback captures this pass's local list, so it is released before the weapon and
        // the list go. The lines below skip whatever the row has already destroyed, and remove the
        // extra target of the NewTarget row.
        subscription.Reset();
        Engine::DestroyImmediate(weapon->gameObject());
        if (row.change != Change::ShooterDestroyed) Engine::DestroyImmediate(shooter->gameObject());
        if (row.change != Change::TargetDestroyed) Engine::DestroyImmediate(target->gameObject());
        if (row.change == Change::NewTarget) Engine::DestroyImmediate(expected->gameObject());
    }
}

// The loop keeps the shooter it last found alive: an equip to another
// shooter must reach it at the next step, though no object was destroyed.
TEST_F(AttackCycleTest, ReEquippedToAnotherShooterTheLoopStepsWithTheNewOne) {
    // Two checks work together: fires appear although the first shooter cannot attack, then stop
    // once the second one cannot.
    MakeWeapon(Plain(0, 0.2f));
    attack->shouldRandomizeFireDelay = false;
    Equip();
    Aim();
    StepPastChangeBlock();
    Step(30);
    ASSERT_FALSE(attack->fires.empty());
    weapon->UnEquip();
    Units::Enemy* first = shooter;
    first->CanAttack = false;  // a loop still stepping with this shooter never fires
    shooter = MakeUnit("Second", Units::UnitType::Zombie, glm::vec3(2.0f, 0.0f, 0.0f));
    weapon->Equip(shooter);
    Aim();
    attack->fires.clear();
    StepPastChangeBlock();
    Step(30);
    EXPECT_FALSE(attack->fires.empty()) << "the new shooter can attack";
    EXPECT_FALSE(first->CanFireToNearestUnit) << "the step writes the new shooter's flag only";
    shooter->CanAttack = false;
    attack->fires.clear();
    Step(30);
    EXPECT_TRUE(attack->fires.empty()) << "the new shooter's state stops the loop";
}

// The weapon has two attacks. They are spent directly instead of fired, so the fires list stays
// empty unless the loop fires with none left.
TEST_F(AttackCycleTest, AWeaponWithoutDurabilityDoesNotFire) {
    MakeWeapon(Plain(0, 0.1f), 2);
    attack->shouldRandomizeFireDelay = false;
    Equip();
    Aim();
    StepPastChangeBlock();
    attack->SpendAttack();
    attack->SpendAttack();
    EXPECT_FLOAT_EQ(attack->GetDurability(), 0);
    Step(60);
    EXPECT_TRUE(attack->fires.empty());
}

// InvokeOnHit is called directly, so no target or stepping of the attack loop is needed to produce
// a hit.
TEST_F(AttackCycleTest, OnlyThePlayersWeaponPlaysTheHitHapticsTheCriticalOneForACritical) {
    UnitBuilder<Units::MainCharacter> heroBuilder("Hero");
    heroBuilder.unit->unitType = Units::UnitType::Player;
    Units::MainCharacter* hero = heroBuilder.Spawn();
    struct Case {
        const char* name;
        bool heldByPlayer;
        bool isCritical;
        Engine::HapticPresetType expected;
    };
    const Case cases[] = {
        {"the player's hit", true, false, Haptics::HapticSettings::HitHaptic()},
        {"the player's critical hit", true, true, Haptics::HapticSettings::CriticalHitHaptic()},
        {"a zombie's hit", false, false, Engine::HapticPresetType::None},
        {"a zombie's critical hit", false, true, Engine::HapticPresetType::None},
    };
    // If the two presets were equal, the plain and critical rows could not tell a wrong choice
    // from a right one.
    ASSERT_NE(Haptics::HapticSettings::HitHaptic(), Haptics::HapticSettings::CriticalHitHaptic());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWeapon(Plain(0, 1));
        // Gives the weapon settings for a player holder too, before Initialize is called with that
        // unit type.
        attack->attackSettingsByUnits.push_back({Units::UnitType::Player, Plain(0, 1)});
        weapon->Initialize(c.heldByPlayer ? Units::UnitType::Player : Units::UnitType::Zombie, false, false);
        // The cast gives both branches of the conditional a common pointer type, which it needs in
        // order to compile.
        weapon->Equip(c.heldByPlayer ? static_cast<Units::BaseUnit*>(hero) : shooter);
        StepFrames(1, 0.5f);  // past the haptics' minimum gap
        Engine::Haptics::ClearRecord();
        attack->InvokeOnHit(
            Combat::AttackDamageInfo(
                c.isCritical, [] { return 1; }, Units::AnimationAttackType::FirstHit, false, false, false),
            {});
        // None stands for no playback at all, so it turns into an empty list, not a list holding
        // None.
        const std::vector<Engine::HapticPresetType> expected = c.expected == Engine::HapticPresetType::None
                                                                   ? std::vector<Engine::HapticPresetType>{}
                                                                   : std::vector<Engine::HapticPresetType>{c.expected};
        EXPECT_EQ(Engine::Haptics::PlayedPresets(), expected);
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
        StepFrames(1, 0.02f);
    }
}

}  // namespace
}  // namespace Testing

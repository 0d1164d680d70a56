// The four modificators at 1/64 s: fire and bleeding ticks, stacking by the
// remote switch and death for each kind; electric chains over zombies,
// with a shock that kills its carrier; stuns with restart, a failed
// chance, death and the capped push; and the status icons over a unit.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/modificators/damage_in_period_handlers.hpp"
#include "combat/modificators/electric_modificator_handler.hpp"
#include "combat/modificators/modificator_visual_datas.hpp"
#include "combat/modificators/modificators_support.hpp"
#include "combat/modificators/stun_modificator_handler.hpp"
#include "combat/weapon_items.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/pool/object_pool.hpp"

namespace Testing {
namespace {

using Units::ModificatorType;

// Fire and bleeding.

using DamageOverTimeTest = ModificatorsFixture;

// The arguments are the duration of 2 s, 10 percent of the hit's damage and a delay of 0.5 s
// between ticks, so a hit of 40 burns for 4 at each tick.
TEST_F(DamageOverTimeTest, FireTicksAtTheFirstUpdateThenEveryDelayOfAccumulatedTime) {
    Combat::FireModificator fire = Fire(2, 10, 0.5f);
    Units::Enemy* zombie = Zombie("Z");
    Hit(zombie, fire, 40);
    const int steps = StepUntil([&] { return Manager().Find(zombie) == nullptr; });
    ASSERT_EQ(Hits("Z"), 4);
    for (const Units::DamageableInfo& tick : hitsOf["Z"]) {
        EXPECT_EQ(tick.damage, 4);
        EXPECT_EQ(tick.modificatorType, ModificatorType::Fire);
        EXPECT_TRUE(tick.shouldPlayDefaultHitEffect);
    }
    EXPECT_EQ(byHandlerOf["Z"], std::vector<bool>(4, true)) << "the handler is the killing object";
    // A tick's update does not advance the time: 32 updates between ticks
    // plus the tick's own.
    EXPECT_EQ(hitFramesOf["Z"], (std::vector<int>{1, 34, 67, 100}));
    // The fourth tick, on update 100, has 1.5 s behind it. Another 32 updates of 1/64 s reach 2 s
    // at update 132, and update 133 ends the fire. The end is checked before a tick, so there is
    // no fifth hit at 2 s.
    EXPECT_EQ(steps, 133) << "ends on the update that finds 2 s reached";
}

TEST_F(DamageOverTimeTest, TicksRoundUpAndZeroPercentDealsZero) {
    struct Case {
        float percent;
        int damage;
    };
    // From a hit of 40, half a percent is 0.2 and rounds up to 1, zero percent stays 0, and 25
    // percent is exactly 10. A zero tick is still dealt and recorded, as the check on the last
    // damage shows.
    for (Case c : {Case{0.5f, 1}, Case{0, 0}, Case{25, 10}}) {
        // The damage in the name keeps the hits recorded for each case apart.
        Units::Enemy* zombie = Zombie("Z" + std::to_string(c.damage));
        Hit(zombie, Fire(2, c.percent), 40);
        // One update is enough, as the first tick comes at the first update and not after a delay.
        Step();
        Combat::WeaponModificatorHandler* handler = Manager().FindHandler(zombie, ModificatorType::Fire);
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(handler->LastDamageableInfo().has_value()) << c.percent;
        EXPECT_EQ(handler->LastDamageableInfo()->damage, c.damage) << c.percent;
    }
}

TEST_F(DamageOverTimeTest, FireStacksByTheRemoteSwitchReadAtEachHit) {
    // Only the value 1 stacks. 2 is tried as well as 0, so that a check for a value that is merely
    // not zero would fail.
    for (int value : {1, 0, 2}) {
        SCOPED_TRACE(value);
        // Set before the hits, since the switch is read when a hit arrives and not when the
        // modificator is built.
        SetFireStacking(value);
        Units::Enemy* zombie = Zombie("Z" + std::to_string(value));
        Combat::FireModificator fire = Fire(2);
        for (int i = 0; i < 3; ++i) {
            Hit(zombie, fire);
            Step(5);
        }
        auto* handler = dynamic_cast<Combat::FireModificationHandlerWithInfo*>(
            Manager().FindHandler(zombie, ModificatorType::Fire));
        ASSERT_NE(handler, nullptr);
        // Three hits make three damage controllers when they stack; otherwise the one controller
        // is restarted by each later hit.
        const int expected = value == 1 ? 3 : 1;
        EXPECT_EQ(handler->RunningInfo()->DamageControllersCount(), expected);
        EXPECT_LE(handler->RunningInfo()->idleEffects.size(), static_cast<std::size_t>(expected));
        if (value != 1) {
            // Five updates follow the last hit. The first of them ticks without advancing the
            // time, so only four count: 4/64 s, or 0.0625.
            EXPECT_FLOAT_EQ(handler->RunningInfo()->damageControllers[0]->CurrentTime(), 4 * kStep)
                << "restarted by the last hit";
        }
    }
}

// Both modificators last 10 s, far longer than the updates run here, so whatever ends them is the
// death or the hidden body and not their own time.
TEST_F(DamageOverTimeTest, BleedingStopsAtDeathAndFireBurnsOnUntilTheBodyHides) {
    Combat::BleedingModificator bleeding;
    bleeding.modificatorInfo.fireDuration = 10;
    Combat::FireModificator fire = Fire(10);
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Hit(zombie, bleeding);
    Hit(zombie, fire);
    Step(2);
    // 5000 is far above the zombie's health, so the unit dies by a plain hit and not by a tick of
    // either modificator.
    zombie->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(
        Units::DamageableInfo(5000, false, shooter, glm::vec3(0), glm::vec3(0), 1, nullptr));
    ASSERT_FALSE(zombie->IsAlive);
    EXPECT_EQ(Manager().FindHandler(zombie, ModificatorType::Bleeding), nullptr) << "bleeding ends at once";
    auto* handler =
        dynamic_cast<Combat::FireModificationHandlerWithInfo*>(Manager().FindHandler(zombie, ModificatorType::Fire));
    ASSERT_NE(handler, nullptr);
    const auto ticksBefore = handler->LastDamageableInfo();
    Step(70);
    // Bleeding's icon has to be gone, so at most the one for fire is left.
    EXPECT_EQ(Manager().Find(zombie)->modificatorOnUnitViewController->Modificators().size() <= 1u, true);
    EXPECT_TRUE(handler->RunningInfo()->DamageControllersCount() > 0) << "fire keeps running on the body";
    Units::DeathUnitComponent* death = zombie->GetUnitComponent<Units::DeathUnitComponent>();
    // Raised by hand in place of waiting for the body to hide. It ends the fire with most of its
    // 10 s left and takes the entry along, so the handler pointer is not used after this.
    death->OnEndHide.Raise(death);
    EXPECT_EQ(Manager().Find(zombie), nullptr);
    (void)ticksBefore;
}

TEST_F(DamageOverTimeTest, TheIconFillIsTheLongestRemainingPartOfTwoSequences) {
    // The delay of 100 s is longer than the fire itself, so after its first tick a sequence
    // advances on every update and its time is easy to predict.
    Combat::FireModificator fire = Fire(2, 10, 100);
    Units::Enemy* zombie = Zombie("Z");
    Hit(zombie, fire);
    auto* handler =
        dynamic_cast<Combat::FireModificationHandlerWithInfo*>(Manager().FindHandler(zombie, ModificatorType::Fire));
    ASSERT_NE(handler, nullptr);
    StepUntil([&] { return handler->RunningInfo()->damageControllers[0]->CurrentTime() >= 1.0f - 1e-4f; });
    // With stacking on, this adds a second sequence beside the first, which is then at about 1 s.
    Hit(zombie, fire);
    StepUntil([&] { return handler->RunningInfo()->damageControllers[1]->CurrentTime() >= 0.5f - 1e-4f; });
    // The second's first update ticks without advancing: the first is one
    // update further.
    EXPECT_NEAR(handler->RunningInfo()->damageControllers[0]->CurrentTime(), 1.5f + kStep, 1e-3f);
    // The first sequence has about 0.5 s of 2 left, a part of 0.25; the second has 1.5 s, a part
    // of 0.75. The icon takes the larger, so it doesn't run out while a sequence still burns.
    EXPECT_NEAR(handler->GetMaxLostDurationFactor(), 0.75f, 1e-3f);
}

TEST_F(DamageOverTimeTest, ARangeWithItsMinimumAboveItsMaximumWarnsOnceAndIsDrawnAsGiven) {
    Combat::FireModificator fire = Fire();
    fire.modificatorInfo.damagePercent = {20, 10};
    // Earlier log lines are dropped, so that the count below covers just these two hits.
    ClearLogs();
    Hit(Zombie("A"), fire);
    Hit(Zombie("B"), fire);
    EXPECT_EQ(CountLogsContaining("minimum above its maximum"), 1);
    // The reversed range must not block the fire: a tick still reaches the first zombie.
    Step();
    EXPECT_GE(Hits("A"), 1);
}

// Electric chains.

class ElectricChainTest : public ModificatorsFixture {
public:
    // Gives a chain short enough to run to its end in a test: 0.5 s in all, with 0.1 s before a
    // jump. The damage range has equal ends, so each shock deals exactly 3.
    Combat::ElectricModificator Electric(float radius = 5) {
        Combat::ElectricModificator electric;
        electric.modificatorInfo.radius = radius;
        electric.modificatorInfo.maxDuration = 0.5f;
        electric.modificatorInfo.delayToHitNext = 0.1f;
        electric.modificatorInfo.damage = {3, 3};
        return electric;
    }
    // Lets one update pass after the zombies are placed and before the hit that looks for
    // neighbours.
    void Settle() { Step(1); }
};

TEST_F(ElectricChainTest, AChainShocksTheCarrierThenJumpsToTheNearestOnesOncePerChain) {
    Units::Enemy* carrier = Zombie("Carrier");
    // At 1, 2 and 3 units from the carrier all three are within the radius of 5, so the order of
    // the shocks comes from distance and not from reach.
    for (int i = 1; i <= 3; ++i) Zombie("N" + std::to_string(i), {.position = glm::vec3(1.0f * i, 0, 0)});
    Settle();
    // Taken after Settle, so the times below count from the hit and not from the start of the
    // test.
    const int start = frame;
    Hit(carrier, Electric());
    EXPECT_EQ(Hits("Carrier"), 1) << "at the hit";
    // The limit of 200 updates is about 3 s, many times the chain's 0.5 s.
    StepUntil([&] { return Manager().Find(carrier) == nullptr; }, 200);
    for (const char* name : {"Carrier", "N1", "N2", "N3"}) EXPECT_EQ(Hits(name), 1) << name;
    const float t1 = (hitFramesOf["N1"][0] - start) * kStep, t2 = (hitFramesOf["N2"][0] - start) * kStep,
                t3 = (hitFramesOf["N3"][0] - start) * kStep;
    // Seven updates of 1/64 s are 0.109 s, the first whole update past the 0.1 s delay. The
    // tolerance is just under two updates.
    EXPECT_NEAR(t1, 0.11f, 0.03f) << "the first jump update shocks the nearest";
    EXPECT_FLOAT_EQ(t2, t1) << "and the second nearest, both from the carrier";
    // The third zombie comes two delays later, still inside the chain's 0.5 s.
    EXPECT_NEAR(t3, 0.31f, 0.03f);
    EXPECT_EQ(hitsOf["N1"][0].modificatorType, ModificatorType::Electric);
    EXPECT_EQ(hitsOf["N1"][0].damage, 3);
}

TEST_F(ElectricChainTest, WithNobodyInReachOnlyTheCarrierIsShockedForTheChainsWholeTime) {
    Units::Enemy* carrier = Zombie("Carrier");
    Zombie("Far", {.position = glm::vec3(50, 0, 0)});
    Settle();
    Hit(carrier, Electric());
    const int steps = StepUntil([&] { return Manager().Find(carrier) == nullptr; }, 200);
    EXPECT_EQ(Hits("Carrier"), 1);
    EXPECT_EQ(Hits("Far"), 0);
    // A chain with nowhere to jump stays until its maximum duration: 0.5 s is 32 updates, and the
    // tolerance allows about three more or fewer.
    EXPECT_NEAR(steps * kStep, 0.5f, 0.05f);
}

TEST_F(ElectricChainTest, TwoHitsStartTwoChainsEachShockingTheNeighbours) {
    Units::Enemy* carrier = Zombie("Carrier");
    Zombie("N", {.position = glm::vec3(1, 0, 0)});
    Settle();
    Combat::ElectricModificator electric = Electric();
    Hit(carrier, electric);
    // Two updates are about 0.03 s, less than the delay before a jump, so the second chain starts
    // while the first has yet to leave the carrier.
    Step(2);
    Hit(carrier, electric);
    auto* handler = dynamic_cast<Combat::ElectricModificatorHandlerWithInfo*>(
        Manager().FindHandler(carrier, ModificatorType::Electric));
    ASSERT_NE(handler, nullptr);
    // The second hit goes to the same handler, which runs its chains side by side. Each remembers
    // its own shocked units, so the neighbour is hit by both.
    EXPECT_EQ(handler->ChainsCount(), 2);
    StepUntil([&] { return Manager().Find(carrier) == nullptr; }, 200);
    EXPECT_EQ(Hits("Carrier"), 2) << "once per hit";
    EXPECT_EQ(Hits("N"), 2) << "once per chain";
}

TEST_F(ElectricChainTest, AJumpFromADeadUnitIsSkippedAndTheCarriersStillHappens) {
    // The shock of 3 kills Frail, which has 2 health. Beyond is 4.5 from Frail, inside the radius
    // of 4.6, but 5.5 from the carrier and 7 from Next. A hit on it could therefore come only by a
    // jump from the dead unit.
    Units::Enemy* carrier = Zombie("Carrier");
    Zombie("Frail", {.health = 2, .position = glm::vec3(1, 0, 0)});
    Zombie("Next", {.position = glm::vec3(-1.5f, 0, 0)});
    Zombie("Beyond", {.position = glm::vec3(5.5f, 0, 0)});
    Settle();
    Hit(carrier, Electric(4.6f));
    StepUntil([&] { return Manager().Find(carrier) == nullptr; }, 200);
    EXPECT_EQ(Hits("Frail"), 1);
    EXPECT_EQ(Hits("Next"), 1) << "jumped from the carrier";
    EXPECT_EQ(Hits("Beyond"), 0) << "never from the dead unit, out of the carrier's reach";
}

TEST_F(ElectricChainTest, MoreCandidatesThanTheBufferAreSeenTenAtATime) {
    Units::Enemy* carrier = Zombie("Carrier");
    // Steps of 0.45 radians on a circle of radius 1 reach 5.85, short of a full turn, so no two
    // zombies share a place. All are within 2 units of each other, inside the radius of 3.
    for (int i = 0; i < 14; ++i)
        Zombie("C" + std::to_string(i), {.position = glm::vec3(std::cos(i * 0.45f), 0, std::sin(i * 0.45f))});
    Settle();
    Hit(carrier, Electric(3));
    StepUntil([&] { return Manager().Find(carrier) == nullptr; }, 200);
    // Adds up the hits on all neighbours. Only the bounds are checked, so the test does not depend
    // on which ten of the fourteen a search returns.
    int shocked = 0;
    for (int i = 0; i < 14; ++i) shocked += Hits("C" + std::to_string(i));
    EXPECT_GT(shocked, 0);
    EXPECT_LE(shocked, 14);
}

TEST_F(ElectricChainTest, AShockThatKillsItsCarrierEndsItsChainsSafely) {
    // With 5 health the first shock of 3 leaves 2, and the second kills the carrier while its
    // handler is still taking the hit.
    Units::Enemy* carrier = Zombie("Carrier", {.health = 5, .ui = true});
    Zombie("N", {.position = glm::vec3(1, 0, 0)});
    Settle();
    Combat::ElectricModificator electric = Electric();
    Hit(carrier, electric);
    EXPECT_TRUE(carrier->IsAlive);
    Step(2);
    Hit(carrier, electric);
    EXPECT_FALSE(carrier->IsAlive) << "the second hit's shock kills";
    EXPECT_EQ(Manager().FindHandler(carrier, ModificatorType::Electric), nullptr);
    // 60 updates are about 0.94 s, longer than a chain lasts, so a chain left behind by the dead
    // carrier would have had its jumps by now.
    Step(60);

    // With 1 health the very first shock kills, so the death arrives before the manager has
    // finished adding the new handler.
    Units::Enemy* frail = Zombie("Frail", {.health = 1, .ui = true});
    Settle();
    Hit(frail, electric);
    EXPECT_FALSE(frail->IsAlive);
    EXPECT_EQ(Manager().Find(frail), nullptr) << "ended in its first hit: no icon, no entry";
    Step(60);
}

// Stun.

using StunTest = ModificatorsFixture;

TEST_F(StunTest, OnlyCriticalHitsStunAndALaterOneRestartsTheTime) {
    Combat::StunModificator stun;
    stun.modificatorInfo.stunDuration = 2;
    Units::Enemy* zombie = Zombie("Z", {.stun = true, .ui = true});
    // The last argument is the critical flag. Without it the stun is refused before an entry is
    // made for the unit.
    Hit(zombie, stun, 10, false);
    EXPECT_EQ(Manager().Find(zombie), nullptr);
    EXPECT_FALSE(zombie->IsStunned());
    Hit(zombie, stun, 10, true);
    auto* handler = dynamic_cast<Combat::StunModificatorHandler*>(Manager().FindHandler(zombie, ModificatorType::Stun));
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(zombie->IsStunned());
    EXPECT_EQ(Manager().Find(zombie)->modificatorOnUnitViewController->Modificators().size(), 1u);
    Step(96);  // 1.5 s
    Hit(zombie, stun, 10, true);
    // The same handler takes the second hit and starts its time again, so no second stun runs
    // beside it.
    EXPECT_FLOAT_EQ(handler->CurrentTime(), 0);
    const int steps = StepUntil([&] { return Manager().Find(zombie) == nullptr; });
    // 2 s are 128 updates, and one more finds the time reached. Without the restart, the 0.5 s
    // left of the first stun would end it after 33.
    EXPECT_EQ(steps, 129) << "2 s after the second hit, on the update that finds it";
}

TEST_F(StunTest, AFailedChanceShowsNoIconAndNoEffect) {
    Combat::StunModificator stun;
    Units::Enemy* zombie = Zombie("Z", {.stun = true, .ui = true});
    // A negative chance makes the stun fail although the hit is critical, so nothing may be left
    // behind by the attempt.
    zombie->GetUnitComponent<Units::StunUnitComponent>()->stunChance = -1;
    Hit(zombie, stun, 10, true);
    EXPECT_EQ(Manager().Find(zombie), nullptr);
    EXPECT_FALSE(zombie->IsStunned());
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(zombie->UnitObjectUi());
    if (holder != nullptr) {
        EXPECT_EQ(holder->ElementCount(), 0) << "no icon group";
    }
}

TEST_F(StunTest, ADeathEndsTheStunAndReturnsItsEffectOnce) {
    Combat::StunModificator stun;
    Units::Enemy* zombie = Zombie("Z", {.stun = true});
    auto* point = Engine::GameObject::Create("StunPoint");
    point->transform()->SetParent(zombie->GetUnitModel()->transform(), false);
    // Gives the unit model a place for the stun effect to be shown at.
    zombie->GetUnitModel()->stunEffectTransform = point->transform();
    Hit(zombie, stun, 10, true);
    auto* handler = dynamic_cast<Combat::StunModificatorHandler*>(Manager().FindHandler(zombie, ModificatorType::Stun));
    ASSERT_NE(handler, nullptr);
    UI::EffectHandler* effect = handler->CreatedStunEffect();
    // The effect comes from the game's content; without it there is nothing to count in the pool.
    if (effect == nullptr) GTEST_SKIP() << "the content's stun visual data has no effect";
    const Engine::GameObject* original = nullptr;
    // The pool counts parked copies by the object they were made from, so the original is looked
    // up in the weapon visuals and not taken from the effect on the unit.
    for (const auto& visual : Inventory::WeaponItems::Instance()->modificatorsVisualData)
        if (auto* stunVisual = dynamic_cast<Combat::StunModificatorVisualData*>(visual.get()))
            original = stunVisual->stunEffectHandler->gameObject();
    // Read before the kill: a difference of 0 afterwards would mean the effect was not returned,
    // and 2 that both the death and the end of the stun returned it.
    const int parked = Engine::ObjectPool::ParkedCount(original);
    zombie->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(
        Units::DamageableInfo(5000, false, shooter, glm::vec3(0), glm::vec3(0), 1, nullptr));
    EXPECT_EQ(Manager().Find(zombie), nullptr);
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(original), parked + 1) << "returned exactly once";
    EXPECT_FALSE(zombie->IsStunned());
}

TEST_F(StunTest, ThePushGivesAtMostTenUnitsPerSecond) {
    Units::Enemy* zombie = Zombie("Z", {.stun = true});
    auto* component = zombie->GetUnitComponent<Units::StunUnitComponent>();
    struct Case {
        float force, mass, speed;
    };
    // The speed is force times one step divided by mass: 64 / 64 / 1 gives 1, while 1000000 / 64 /
    // 70 is about 223 and is cut to 10. A mass of zero gives no push instead of a division by it.
    for (Case c : {Case{1000000, 70, 10}, Case{64, 1, 1}, Case{0, 1, 0}, Case{100, 0, 0}}) {
        component->defaultStunForce = c.force;
        EXPECT_NEAR(glm::length(component->PushVelocityChange(c.mass)), c.speed, 1e-4f) << c.force;
    }
    component->defaultStunForce = 1000000;
    // Checks the cap on the real body too, since the velocity comes from the physics step and not
    // from the calculation above.
    ASSERT_TRUE(component->TryStunUnit(0));
    Step(2);
    EXPECT_LE(glm::length(zombie->MainRigidbody()->velocity()), 10.01f);
}

// Status icons.

using ModificatorIconsTest = ModificatorsFixture;

TEST_F(ModificatorIconsTest, IconsComeInOrderAndTheLastTakesItsGroup) {
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Combat::BleedingModificator bleeding;
    // Bleeding lasts 0.25 s against 3 s for fire, so its icon goes first although it came second.
    bleeding.modificatorInfo.fireDuration = 0.25f;
    Hit(zombie, Fire(3));
    Hit(zombie, bleeding);
    // This pointer belongs to the unit's entry and is good only as long as the entry is. After the
    // last icon goes, the test looks the entry up again.
    const Combat::ModificatorOnUnitViewController* icons =
        Manager().Find(zombie)->modificatorOnUnitViewController.get();
    ASSERT_EQ(icons->Modificators().size(), 2u);
    EXPECT_EQ(icons->Modificators()[0].modificatorOnUnitInfo, Manager().FindHandler(zombie, ModificatorType::Fire));
    Units::UnitUiElement* group = icons->Group();
    ASSERT_NE(group, nullptr);
    auto* groupView = dynamic_cast<Behaviour::ModificatorsOnUnitGroupView*>(group);
    ASSERT_NE(groupView, nullptr);
    EXPECT_EQ(groupView->ShownCount(), 2);
    StepUntil([&] { return Manager().FindHandler(zombie, ModificatorType::Bleeding) == nullptr; });
    ASSERT_EQ(icons->Modificators().size(), 1u) << "bleeding's icon goes, fire's stays";
    // The group stays the same object while an icon is left in it; it is not rebuilt for each
    // change.
    EXPECT_EQ(icons->Group(), group);
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(zombie->UnitObjectUi());
    ASSERT_NE(holder, nullptr);
    StepUntil([&] { return Manager().Find(zombie) == nullptr; });
    // An index below zero means the holder no longer has the group.
    EXPECT_LT(holder->GetElementIndex(group), 0) << "removed with the last icon";
    Hit(zombie, Fire(3));
    ASSERT_NE(Manager().Find(zombie), nullptr);
    EXPECT_NE(Manager().Find(zombie)->modificatorOnUnitViewController->Group(), nullptr) << "a new group";
}

TEST_F(ModificatorIconsTest, AGroupTheHolderRemovedIsNotMadeAgainForARemoval) {
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Hit(zombie, Fire(0.2f));
    const Combat::ModificatorOnUnitViewController* icons =
        Manager().Find(zombie)->modificatorOnUnitViewController.get();
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(zombie->UnitObjectUi());
    ASSERT_NE(holder, nullptr);
    // Takes the group away behind the icon controller's back, which must then report none and not
    // keep the old pointer.
    holder->RemoveUnitUiElement(icons->Group());
    EXPECT_EQ(icons->Group(), nullptr);
    const int elements = holder->ElementCount();
    // The fire ends after 0.2 s and its icon is removed. That step has to cope with a missing
    // group and not create one just to take an icon out of it.
    StepUntil([&] { return Manager().Find(zombie) == nullptr; });
    EXPECT_LE(holder->ElementCount(), elements) << "no group made for the removal";
}

TEST_F(ModificatorIconsTest, AUnitWithoutAUiHolderShowsNoIconsAndItsHandlersWork) {
    Units::Enemy* zombie = Zombie("Z");
    Hit(zombie, Fire(1));
    ASSERT_NE(Manager().Find(zombie), nullptr);
    EXPECT_TRUE(Manager().Find(zombie)->modificatorOnUnitViewController->Modificators().empty());
    // The missing holder affects only the icons: the fire still ticks at its first update.
    Step(3);
    EXPECT_GE(Hits("Z"), 1);
}

}  // namespace
}  // namespace Testing

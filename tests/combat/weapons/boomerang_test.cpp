// The boomerang at 1/64 s: the straight path out to T + 0.25 d and back
// with no bulge, the bulge to one side, one return animation per flight,
// zombies cut in one flight with growing ranks, the thrower walking, the
// target destroyed in the flight, the last throw used in the air, and a
// flight speed of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/boomerang_throw_component.hpp"
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"
#include "combat/weapons/throw_test_support.hpp"

namespace Testing {
namespace {

using Combat::BoomerangThrowComponent;
using Units::AnimationAttackType;

// MakeBoomerang fills the two component pointers, and Fly adds to the path. The pointers do not
// own their components and dangle once the weapon is destroyed.
class BoomerangTest : public ThrowFixture {
public:
    // A boomerang of `throws` throws flying 8 units a second, spinning at
    // 720 degrees a second.
    Combat::UniversalWeapon* MakeBoomerang(int throws, float curve = 0, float speed = 8) {
        // The blade is a child object with its own trigger sphere, so it can spin as the rotating
        // part while the weapon's root follows the flight path.
        Combat::UniversalWeapon* w = MakeUniversal("Boomerang");
        trigger = w->gameObject()->AddComponent<Combat::WeaponTriggerDamageComponent>();
        auto* blade = Engine::GameObject::Create("Blade");
        blade->transform()->SetParent(w->transform(), false);
        auto* sphere = blade->AddComponent<Engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.4f;
        trigger->attackTrigger = blade->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        boomerang = w->gameObject()->AddComponent<BoomerangThrowComponent>();
        Configure(*boomerang, throws);
        boomerang->weaponTriggerDamageComponent = trigger;
        // The duration fields of both animations hold speeds here: units a second for the flight
        // and degrees a second for the spin.
        boomerang->flyAnimationInfo.duration = speed;
        boomerang->flyAnimationInfo.ease = Engine::Ease::Linear;
        boomerang->rotateAnimationInfo.duration = 720;
        boomerang->rotatePart = blade->transform();
        boomerang->curveFlexibility = curve;
        w->attackComponent = boomerang;
        w->weaponBaseComponents = {Engine::Ref<Combat::WeaponBaseComponent>(trigger)};
        // Counts the events that carry at least one hit, not the hits themselves. An event with an
        // empty list adds 0.
        subscriptions.push_back(
            w->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>& hits) { hitEvents += hits.size() > 0; }));
        return w;
    }
    // Steps until the throw has left and come back (or `limit` steps),
    // recording the weapon's positions in flight.
    int Fly(Combat::Weapon* w, const std::function<void()>& onLeft = nullptr, int limit = 400) {
        // The weapon may be destroyed in flight, and the boomerang component with it, so the
        // reference is tested before every use of either pointer.
        Engine::Ref<Combat::Weapon> ref(w);
        StepUntil([&] { return !ref || boomerang->IsFlying(); }, 60);
        // Runs between the release and the first counted step, so a test can change the scene with
        // the weapon already in the air.
        if (onLeft) onLeft();
        int steps = 0;
        while (ref && boomerang->IsFlying() && steps < limit) {
            Step();
            ++steps;
            if (ref) path.push_back(w->transform()->position());
        }
        return steps;
    }

    BoomerangThrowComponent* boomerang = nullptr;
    Combat::WeaponTriggerDamageComponent* trigger = nullptr;
    // Fly appends and never clears, so a second flight in the same test adds its points after
    // those of the first.
    std::vector<glm::vec3> path;
    int hitEvents = 0;
};

// The target is killed only after the release, since the throw needs a living one to start, and
// its death keeps contacts from spending throws.
TEST_F(BoomerangTest, WithoutABulgeThePathGoesStraightToBeyondTheTargetAndBack) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));  // clear of the path's far end
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Equip(w);
    // Dead once it has left, the target still steers the flight and takes nothing.
    const int steps = Fly(w, [this] { target->IsAlive = false; });
    // The start (0, 1, 0.4) to the target at (0, 1, 8): 7.6 at 8 a second.
    EXPECT_NEAR(boomerang->EndValue(), 7.6f, 1e-4f);
    // The distance to the target sets the time of the whole flight: 7.6 / 8 = 0.95 s, or about 61
    // steps, for both legs together, although each leg is 9.5 long.
    EXPECT_NEAR(steps, 0.95f * 64.0f, 2.0f);
    float farthest = 0;
    for (const glm::vec3& p : path) {
        EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p.y, 1.0f, 1e-4f);
        farthest = std::max(farthest, p.z);
    }
    // 8 + 1.9 = 9.9. Positions are sampled once per step, so the farthest sample may fall slightly
    // short of the turning point.
    EXPECT_NEAR(farthest, 8.0f + 0.25f * 7.6f, 0.02f) << "T + 0.25 d at the middle";
    EXPECT_EQ(w->transform()->parent(), hand) << "back in the hand";
    EXPECT_EQ(w->transform()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(boomerang->IsBoomerangReturnBack(), Core::BoolEnum::None);
    EXPECT_FALSE(trigger->attackTrigger->Collider()->enabled());
    EXPECT_EQ(boomerang->CurrentBulletsCount(), 5) << "nothing damaging touched";
    EXPECT_EQ(hitEvents, 0);
}

TEST_F(BoomerangTest, ABulgeSwingsToOneSideOutAndTheOtherBack) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    Combat::UniversalWeapon* w = MakeBoomerang(5, 2.0f);
    Equip(w);
    Fly(w);
    // Makes sure there are enough samples for the quarter points below to fall well inside each
    // leg.
    ASSERT_GT(path.size(), 20u);
    // One quarter of the samples is halfway through the way out, and three quarters is halfway
    // through the way back. A negative product of their x values means opposite sides.
    const glm::vec3 out = path[path.size() / 4];
    const glm::vec3 back = path[3 * path.size() / 4];
    EXPECT_GT(std::abs(out.x), 0.5f);
    EXPECT_LT(out.x * back.x, 0.0f) << "the two sides of the line of flight";
}

TEST_F(BoomerangTest, TheReturnAnimationPlaysOncePerFlight) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Equip(w);
    for (int flight = 1; flight <= 2; ++flight) {
        SCOPED_TRACE(flight);
        // Ends the wait between attacks, so the second throw comes within the 60 steps that Fly
        // allows for leaving.
        if (flight == 2) boomerang->CompleteFireDelay();
        Fly(w);
        // The played counts add up over both flights, so each must equal the flight number:
        // FirstHit for the throw, SecondHit for the return.
        EXPECT_EQ(shooter->Played(AnimationAttackType::FirstHit), flight);
        EXPECT_EQ(shooter->Played(AnimationAttackType::SecondHit), flight);
    }
}

TEST_F(BoomerangTest, OneFlightCutsSeveralZombiesWithGrowingRanks) {
    AnimatedUnit* second = MakeUnit("Second", Units::UnitType::Zombie, glm::vec3(0.0f, 0.0f, 2.5f));
    AnimatedUnit* third = MakeUnit("Third", Units::UnitType::Zombie, glm::vec3(0.0f, 0.0f, 5.5f));
    // Hands the positions of the new units to the physics engine before the flight looks for
    // contacts.
    Engine::Physics::SyncTransforms();
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Equip(w);
    // The rank multiplies the base damage of 10: 10, then 5, then 2.5, which arrives as 3. The
    // turning point is at 4 + 0.25 * 3.6 = 4.9, and the blade's radius of 0.4 brings it to the
    // third zombie's body.
    boomerang->ChangeMassDamage(std::vector<Combat::DamagePerMultiplyTargetsInfo>{{1, 1.0f}, {2, 0.5f}, {3, 0.25f}});
    Fly(w);
    // Out along +z: the second at 2.5 first, then the target at 4, then the
    // third at 5.5; each once in the flight.
    EXPECT_EQ(damageTaken[second], (std::vector<int>{10}));
    EXPECT_EQ(damageTaken[target], (std::vector<int>{5}));
    EXPECT_EQ(damageTaken[third], (std::vector<int>{3}));
    EXPECT_EQ(boomerang->CurrentBulletsCount(), 2) << "three damaging contacts";
    EXPECT_EQ(hitEvents, 3);
    EXPECT_EQ(Hits(shooter), 0);
}

TEST_F(BoomerangTest, TheThrowerMayWalkAndTheFlightStillEndsInTheHandOnTime) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Equip(w);
    Engine::Ref<Combat::Weapon> ref(w);
    StepUntil([&] { return boomerang->IsFlying(); }, 60);
    int steps = 0;
    while (boomerang->IsFlying() && steps < 400) {
        // The hand moves along with the shooter by 0.05 a step, about 3 units over the flight, so
        // the return has to follow the hand and not the release point.
        shooter->transform()->SetPosition(shooter->transform()->position() + glm::vec3(0.05f, 0.0f, 0.0f));
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 0.95f * 64.0f, 2.0f) << "the time follows the distance at the release";
    EXPECT_EQ(w->transform()->parent(), hand);
    EXPECT_NEAR(glm::distance(w->transform()->position(), hand->position()), 0.0f, 1e-4f);
}

TEST_F(BoomerangTest, ATargetDestroyedInFlightLeavesItHangingUntilTheTimeEnds) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Equip(w);
    StepUntil([&] { return boomerang->IsFlying(); }, 60);
    // Ten of about 61 steps, so the weapon is still on its way out when the target goes.
    Step(10);
    Engine::DestroyImmediate(target->gameObject());
    // One step lets the flight notice the loss. The position after it is the one that must not
    // change any more.
    Step();
    const glm::vec3 hanging = w->transform()->position();
    int steps = 0;
    while (boomerang->IsFlying() && steps < 400) {
        Step();
        ++steps;
        // Asked again after the step, because the step that ends the flight moves the weapon back
        // to the hand.
        if (boomerang->IsFlying()) {
            EXPECT_EQ(w->transform()->position(), hanging);
        }
    }
    // About 50 steps remain after the destruction, so a flight cut short by the lost target would
    // fail here.
    EXPECT_GT(steps, 30);
    EXPECT_EQ(w->transform()->parent(), hand) << "it snaps back when the time is over";
}

TEST_F(BoomerangTest, TheLastThrowUsedInTheAirDestroysItAndNothingCallsItAfterwards) {
    AnimatedUnit* second = MakeUnit("Second", Units::UnitType::Zombie, glm::vec3(0.0f, 0.0f, 2.5f));
    Engine::Physics::SyncTransforms();
    Combat::UniversalWeapon* w = MakeBoomerang(5);
    Engine::Ref<Combat::UniversalWeapon> ref(w);
    Equip(w);
    // Durability is a share of the five throws: 0.2 * 5 = 1. The zombie at 2.5 is struck before
    // the target at 4 and uses up that throw.
    boomerang->SetDurability(0.2f);  // one throw
    // Waits on the reference alone, since the boomerang pointer is invalid as soon as the weapon
    // is destroyed.
    StepUntil([&] { return !ref; }, 200);
    EXPECT_FALSE(ref);
    EXPECT_EQ(damageTaken[second], (std::vector<int>{10}));
    EXPECT_EQ(removals, (std::vector<Units::WeaponSwitchType>{Units::WeaponSwitchType::Destroy}));
    // Almost 2 s, longer than the flight would have lasted, so anything still scheduled for the
    // destroyed weapon would run within it.
    Step(120);
    EXPECT_TRUE(damageTaken[target].empty()) << "gone before it reached the target";
}

// The flight time comes from dividing the distance by the speed, which a speed of 0 does not
// allow, so the throw never starts.
TEST_F(BoomerangTest, AFlightSpeedOfZeroThrowsNothingWithOneErrorAtEquip) {
    ClearLogs();
    Combat::UniversalWeapon* w = MakeBoomerang(5, 0, 0);
    Equip(w);
    EXPECT_EQ(CountLogsContaining("flight speed"), 1);
    Step(60);
    EXPECT_EQ(shooter->played.size(), 0u);
    EXPECT_EQ(w->transform()->parent(), hand);
    // Counted after the 60 steps, so an error repeated at each attempt to attack would raise it
    // above 1.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Testing

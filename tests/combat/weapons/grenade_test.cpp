// The grenade thrower and its grenade: the arc's numbers, the landing near
// the target after the computed flight, one throw per thrower, a second
// enemy ignored, the flight during an update lock, and the invalid angle.
#include "combat/attacks/grenade.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "combat/weapons/gun_test_support.hpp"

namespace Testing {
namespace {

class GrenadeTest : public GunFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The template is a live object in the scene, so it is parked at -500, where its blast radius
    // of 2 reaches no unit. The thrower stands at z = -5, which makes a throw of 10 units to a
    // target at z = 5.
    void MakeThrower(float angle = 45) {
        auto* grenadeObject = Engine::GameObject::Create("Grenade");
        grenadeObject->transform()->SetPosition(glm::vec3(-500.0f));
        auto* spinning = Engine::GameObject::Create("Model");
        spinning->transform()->SetParent(grenadeObject->transform(), false);
        grenadeTemplate = grenadeObject->AddComponent<ExplodingGrenade>();
        grenadeTemplate->model = spinning->transform();
        grenadeTemplate->rotationTime = 0.5f;
        grenadeTemplate->damageRadius = 2;
        grenadeTemplate->damage = 30;
        grenadeTemplate->explosionLayerMask = Engine::LayerMask(1 << kUnitLayer);
        auto* throwerObject = Engine::GameObject::Create("Thrower");
        throwerObject->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -5.0f));
        thrower = throwerObject->AddComponent<GrenadeThrowComponent>();
        thrower->grenadeTemplate = grenadeTemplate;
        thrower->timeToThrow = 0.5f;
        thrower->firingAngle = angle;
    }
    int GrenadesFlying() const {
        int n = 0;
        // The template is itself an ExplodingGrenade and is found too, so it is left out by
        // pointer. A thrown copy leaves the count once it has exploded and been removed.
        for (ExplodingGrenade* g : Engine::FindObjectsByType<ExplodingGrenade>())
            if (g != grenadeTemplate) ++n;
        return n;
    }

    ExplodingGrenade* grenadeTemplate = nullptr;
    GrenadeThrowComponent* thrower = nullptr;
};

TEST_F(GrenadeTest, TheArcOfATenUnitThrowAtFortyFiveDegrees) {
    // Speed squared is 10 * 9.8 / sin(90 degrees) = 98, so each component is sqrt(98) * 0.7071 = 7
    // and the flight lasts 10 / 7 = 1.4286 s.
    const Grenade::Arc arc = Grenade::ComputeArc(10, 45, 9.8f);
    EXPECT_NEAR(std::sqrt(arc.vX * arc.vX + arc.vY * arc.vY), std::sqrt(98.0f), 1e-3f);
    EXPECT_NEAR(arc.vX, 7.0f, 1e-3f);
    EXPECT_NEAR(arc.vY, 7.0f, 1e-3f);
    EXPECT_NEAR(arc.flightDuration, 1.4286f, 1e-3f);
}

TEST_F(GrenadeTest, ItLandsNearTheTargetAfterTheFlightAndDamagesItOnce) {
    MakeThrower();
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    thrower->SetEnemy(target);
    thrower->SetEnemy(shooter);
    EXPECT_EQ(thrower->CharacterToShoot(), target) << "a second enemy during the wait is ignored";
    // The wait of 0.5 s is 30 frames: 29 stop just short of it, and two more go just past it.
    StepFrames(29, kFrame);
    EXPECT_EQ(GrenadesFlying(), 0) << "the wait";
    StepFrames(2, kFrame);
    ASSERT_EQ(GrenadesFlying(), 1);
    Grenade* grenade = thrower->ThrownGrenade();
    ASSERT_NE(grenade, nullptr);
    EXPECT_NEAR(grenade->FlightDuration(), 1.4286f, 1e-3f);
    Engine::Ref<Grenade> ref(grenade);
    glm::vec3 last = grenade->transform()->position();
    float highest = last.y;
    int frames = 0;
    while (ref && frames < 200) {
        // Read before the step, because the step that explodes the grenade also removes it and
        // leaves no position to ask for.
        last = ref->transform()->position();
        highest = std::max(highest, last.y);
        StepFrames(1, kFrame);
        ++frames;
    }
    EXPECT_FALSE(ref) << "exploded and removed";
    EXPECT_NEAR(frames * kFrame, 1.43f, 0.05f);
    EXPECT_LT(glm::distance(last, glm::vec3(0.0f, 0.0f, 5.0f)), 0.3f) << "it comes down at the target";
    // The peak is 7 * 7 / (2 * 9.8) = 2.5 units above the launch point, so 2 leaves a margin.
    EXPECT_GT(highest, 2.0f) << "on an arc";
    ASSERT_EQ(targetHits.size(), 1u);
    EXPECT_EQ(targetHits[0].damage, 30);
    thrower->SetEnemy(target);
    StepFrames(60, kFrame);
    EXPECT_EQ(GrenadesFlying(), 0) << "one throw per thrower";
    EXPECT_TRUE(thrower->IsGrenadeThrown());
}

TEST_F(GrenadeTest, ItFliesWhileTheUpdateLoopIsLocked) {
    MakeThrower();
    thrower->SetEnemy(target);
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // These 40 frames cover the 30 of the wait, and the next 100 cover a flight of about 86, all
    // under the lock.
    StepFrames(40, kFrame);
    ASSERT_EQ(GrenadesFlying(), 1);
    Engine::Ref<Grenade> ref(thrower->ThrownGrenade());
    StepFrames(100, kFrame);
    EXPECT_FALSE(ref);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
}

TEST_F(GrenadeTest, AnAngleOutsideTheOpenQuarterThrowsNothing) {
    // At 0 and 90 degrees sin(2 * angle) is zero and at -10 it is negative, so no launch speed
    // gives the range. The throw still counts as used.
    for (float angle : {0.0f, 90.0f, -10.0f}) {
        SCOPED_TRACE(angle);
        MakeThrower(angle);
        thrower->SetEnemy(target);
        StepFrames(60, kFrame);
        EXPECT_TRUE(thrower->IsGrenadeThrown());
        EXPECT_EQ(GrenadesFlying(), 0);
        // GrenadesFlying leaves out just the current template, so one kept from an earlier angle
        // would count as a flying grenade.
        Engine::DestroyImmediate(thrower->gameObject());
        Engine::DestroyImmediate(grenadeTemplate->gameObject());
    }
}

}  // namespace
}  // namespace Testing

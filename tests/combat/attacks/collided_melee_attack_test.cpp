// The collider-swept melee damage, stepped at 1/64 s: damage only while the
// damage window is open and the end of the swing once, the sweep of a fast
// swing, one hit per window, the queued swing waiting for the blend, the
// hits holding the refused colliders, and the damage sphere for another
// collider kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/attacks/collided_melee_attack_system.hpp"
#include "combat/attacks/melee_test_support.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

using Units::AnimationAttackType;

// Drives a swing by hand: Fire gives the swing to the collided system, and each Frame call plays
// the animator's part by reporting a clip time and a blade pose. The weapon, melee and zombie
// helpers come from MeleeFixture.
class CollidedMeleeTest : public MeleeFixture {
public:
    // A bat whose blade, a box 0.1 x 0.1 x 1 on the bat, deals the damage.
    void MakeSword(int attacks = 10) {
        // Three attacks, so that a second Fire has a SecondHit to queue; the count passed on is
        // what CurrentAttacksCount starts from.
        MakeBat({Attack(), Attack(), Attack()}, attacks);
        auto* blade = Engine::GameObject::Create("Blade");
        blade->transform()->SetParent(weapon->transform(), false);
        auto* box = blade->AddComponent<Engine::BoxCollider>();
        box->size = glm::vec3(0.1f, 0.1f, 1.0f);
        // Has to be set before Equip, because equipping is when the weapon chooses between the
        // collided system and its damage sphere.
        melee->attackColliderForOverlap = box;
        this->blade = blade->transform();
        this->blade->SetPosition(glm::vec3(0, 1, 1));
        firedSubscription = melee->OnFiredEvent.Subscribe([this](float, int) { ++fired; });
        // Each pass replaces the list, so hits holds the latest pass and not a total.
        hitSubscription = weapon->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>& list) { hits = list; });
        Equip();
        system = melee->CollidedSystem();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(system, nullptr);
    }
    // One frame of the attack clip at `time`, the blade at `position`.
    void Frame(float time, const glm::vec3& position, AnimationAttackType blendingTo = AnimationAttackType::None,
               AnimationAttackType clip = AnimationAttackType::FirstHit) {
        // The order matters: pose the blade, sync physics so that queries see the new pose, report
        // the clip time, then run the frame.
        blade->SetPosition(position);
        Engine::Physics::SyncTransforms();
        // The first record is the clip playing now, the second the one being blended to; its last
        // value is true only when a blend target was given.
        system->AttackAnimationUpdated({clip, time, false},
                                       {blendingTo, 0.0f, blendingTo != AnimationAttackType::None});
        StepFrames(1, kStep);
    }

    // These pointers lead into the weapon of the latest build and dangle once that weapon is
    // destroyed.
    Engine::Transform* blade = nullptr;
    Combat::CollidedMeleeAttackSystem* system = nullptr;
    int fired = 0;
    std::vector<Combat::HitInfo> hits;
    Engine::Subscription firedSubscription, hitSubscription;
};

TEST_F(CollidedMeleeTest, DamageOnlyWhileTheWindowIsOpenAndTheEndOfTheSwingOnce) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    MakeSword();
    const glm::vec3 inside(0, 1, 1);
    melee->Fire(false);
    EXPECT_FALSE(melee->HasPendingHit()) << "the swing goes to the system at once";
    EXPECT_EQ(system->CurrentColliderAttackInfo().animationAttackType, AnimationAttackType::FirstHit);
    blade->SetPosition(inside);
    Engine::Physics::SyncTransforms();
    // The blade already touches the zombie, but without Frame the system gets no clip time, so
    // contact alone must not hurt.
    StepFrames(3, kStep);
    EXPECT_EQ(Health(zombie), 1000) << "no animation frame yet: the window is closed";
    // Clip times run from 0.05 to 0.75 in steps of 0.1, all before the end of the swing.
    for (int i = 0; i < 8; ++i) Frame(0.1f * static_cast<float>(i) + 0.05f, inside);
    EXPECT_EQ(Health(zombie), 990) << "touched on every frame of the window, hit once";
    EXPECT_EQ(fired, 0) << "the swing ends with its window";
    // The first time past the window ends the swing; the second checks that a later frame does not
    // end it again.
    Frame(1.05f, inside);
    Frame(1.1f, inside);
    EXPECT_EQ(fired, 1) << "the end callback ran once";
    // One swing takes one of the 10 attacks, however many frames it touched.
    EXPECT_EQ(melee->CurrentAttacksCount(), 9);
    EXPECT_EQ(Health(zombie), 990) << "nothing after the window";
}

TEST_F(CollidedMeleeTest, AFastSwingHitsATargetBetweenTwoPoses) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    // The blade moves 2 units in one frame. With -1 the threshold is 0.5, so 2 is enough for a
    // sweep; with 5 it is not, and only the two end poses are tested, both beside the zombie.
    for (float magnitude : {-1.0f, 5.0f}) {
        SCOPED_TRACE(magnitude < 0 ? "sweeps from 0.5" : "overlaps only below 5");
        MakeBat();
        // Set between MakeBat and Equip. MakeSword does both in one go, which is why the blade is
        // built by hand here.
        melee->interpolateMagnitude = magnitude;
        auto* bladeObject = Engine::GameObject::Create("Blade");
        bladeObject->transform()->SetParent(weapon->transform(), false);
        bladeObject->AddComponent<Engine::BoxCollider>()->size = glm::vec3(0.1f, 0.1f, 1.0f);
        melee->attackColliderForOverlap = bladeObject->GetComponent<Engine::BoxCollider>();
        blade = bladeObject->transform();
        blade->SetPosition(glm::vec3(-1.0f, 1, 1));
        Equip();
        system = melee->CollidedSystem();
        // The zombie is shared by both rounds: it drops from 1000 to 990 in the first and must
        // stay at 990 in the second.
        const int before = Health(zombie);
        melee->Fire(false);
        // Gives the sweep its starting pose on the left, clear of the body.
        Frame(0.2f, glm::vec3(-1.0f, 1, 1));
        Frame(0.3f, glm::vec3(1.0f, 1, 1));  // 2 units in one frame, through the zombie
        EXPECT_EQ(Health(zombie), magnitude < 0 ? before - 10 : before);
        // Removes this round's bat so that the next one starts with a single weapon.
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(CollidedMeleeTest, TheNextSwingWaitsForTheBlendAndItsWindowHitsAgain) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    MakeSword();
    const glm::vec3 inside(0, 1, 1);
    melee->Fire(false);
    Frame(0.5f, inside);
    Frame(0.6f, inside);
    EXPECT_EQ(Health(zombie), 990);
    Frame(1.05f, inside);  // the window closes: the first swing ends
    // The first swing has ended but its clip still plays, so this one is queued as the next attack
    // instead of becoming the current one.
    melee->Fire(false);
    EXPECT_EQ(system->NextColliderAttackInfo().animationAttackType, AnimationAttackType::SecondHit);
    // The clip is still FirstHit while the blend runs, so the swap has to wait.
    Frame(1.1f, inside, AnimationAttackType::SecondHit);
    EXPECT_EQ(system->CurrentColliderAttackInfo().animationAttackType, AnimationAttackType::FirstHit)
        << "still blending: the queued swing waits";
    EXPECT_EQ(Health(zombie), 990);
    // SecondHit now plays with no blend: the queued swing becomes current, the queue empties, and
    // 0.1 is already inside its window, so the hit lands in this same frame and takes 990 to 980.
    Frame(0.1f, inside, AnimationAttackType::None, AnimationAttackType::SecondHit);
    EXPECT_EQ(system->CurrentColliderAttackInfo().animationAttackType, AnimationAttackType::SecondHit);
    EXPECT_FALSE(system->NextColliderAttackInfo().IsSwing());
    EXPECT_EQ(Health(zombie), 980) << "a new window hits the body again";
    Frame(1.05f, inside, AnimationAttackType::None, AnimationAttackType::SecondHit);
    // One end for each of the two swings, at 1.05 of each clip.
    EXPECT_EQ(fired, 2);
}

// Pointing along z from its centre at z = 1, the blade covers about 0.5 to 1.5, which reaches the
// wall, the living zombie and the dead one in one pass.
TEST_F(CollidedMeleeTest, TheHitsOfAPassHoldTheRefusedColliders) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Units::Enemy* dead = MakeZombie("Dead", glm::vec3(0, 0, 1.4f));
    dead->IsAlive = false;
    auto* wall = Engine::GameObject::Create("Wall");
    wall->transform()->SetPosition(glm::vec3(0, 1, 0.7f));
    wall->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    // On the enemies' layer, so that the pass finds the wall although it has nothing to damage.
    wall->SetLayer(kEnemyLayer);
    Aim(zombie);
    MakeSword();
    melee->Fire(false);
    Frame(0.5f, glm::vec3(0, 1, 1));
    ASSERT_EQ(hits.size(), 3u);
    int damaged = 0, refusedWithRecord = 0, empty = 0;
    for (const Combat::HitInfo& hit : hits) {
        // A hit may carry no object, and name() must not be called on null.
        const std::string name = hit.sceneObject ? hit.sceneObject->name() : "none";
        if (name == "Zombie") ++damaged;
        // A refusal by the target keeps its damageable in the hit, while the wall below leaves
        // both the damageable and the damage at their empty values.
        if (name == "Dead" && hit.damageable.Get() != nullptr) ++refusedWithRecord;
        if (name == "Wall" && hit.damageable.Get() == nullptr && hit.damageableInfo.damage == 0) ++empty;
    }
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(refusedWithRecord, 1) << "refused by the target itself";
    EXPECT_EQ(empty, 1) << "refused before any record: an empty one";
    EXPECT_EQ(Health(zombie), 990);
}

TEST_F(CollidedMeleeTest, AnotherColliderKindLogsOneErrorAndTheWeaponUsesItsDamageSphere) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    MakeBat();
    auto* mesh = Engine::GameObject::Create("Mesh");
    mesh->transform()->SetParent(weapon->transform(), false);
    melee->attackColliderForOverlap = mesh->AddComponent<Engine::MeshCollider>();
    // Drops the messages of the setup, so the counts below cover only what Equip logs.
    ClearLogs();
    Equip();
    EXPECT_EQ(melee->CollidedSystem(), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("Melee attack of weapon_test"), 1);
    // With no collided system the swing takes the weapon's ordinary path and still deals its 10
    // damage.
    Swing();
    EXPECT_EQ(Health(zombie), 990);
}

TEST_F(CollidedMeleeTest, AWeaponDestroyedWithItsWindowOpenLeavesNothingRunning) {
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    MakeSword(1);
    melee->Fire(false);
    Frame(0.5f, glm::vec3(0, 1, 1));
    // The swing is cut off at 0.5, before its end. From here blade, system and melee are gone, so
    // the test only steps frames and reads the zombie.
    Engine::DestroyImmediate(weapon->gameObject());
    StepFrames(10, kStep);
    EXPECT_EQ(Health(zombie), 990);
}

TEST_F(CollidedMeleeTest, TheZombiesSwordSweepsItsBladeAndHasADeathAttack) {
    Engine::GameObject* sword = Engine::Resources::LoadTemplate("weapons/sword");
    ASSERT_NE(sword, nullptr);
    // Points the fixture at the sword's own components, so that Equip works on it instead of on a
    // bat.
    weapon = sword->GetComponent<Combat::Weapon>();
    melee = sword->GetComponent<Combat::MeleeAttackComponent>();
    ASSERT_NE(melee, nullptr);
    EXPECT_TRUE(melee->ShouldAttackOnKill());
    Units::Enemy* holder = MakeZombie("Holder", glm::vec3(0), true);
    Equip(holder);
    ASSERT_NE(melee->CollidedSystem(), nullptr) << "the blade is a box";
    EXPECT_FALSE(melee->attackColliderForOverlap->enabled()) << "the blade serves only as a shape";
    EXPECT_TRUE(melee->CollidedSystem()->IsStarted());
}

}  // namespace
}  // namespace Testing

// The small weapon components: distance damage, the holder's speed, attack
// bunches, damageless shells, the hidden model, the wear shape, and the
// overriding records that replace their fields.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "combat/model/weapon_component_overriding_data.hpp"
#include "combat/weapon_components/overridable_weapon_components.hpp"
#include "combat/weapon_components/weapon_visual_components.hpp"
#include "combat/weapons/gun_test_support.hpp"
#include "level/layer_changer.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

class WeaponComponentsTest : public GunFixture {
public:
    // Adding the component to the object is not enough: the weapon works through its own list, so
    // the part is entered there as well. The tests call this before Equip, which is when the parts
    // start to act.
    template <class C>
    C* AddPart() {
        C* part = weapon->gameObject()->AddComponent<C>();
        weapon->weaponBaseComponents.emplace_back(part);
        return part;
    }
};

TEST_F(WeaponComponentsTest, DistanceDamageByTheRangeAndTheCurve) {
    MakeGun({});
    auto* distance = AddPart<Combat::DistanceDamageWeaponComponent>();
    // The curve runs from 1 at the near end of the range to 0.5 at the far end.
    distance->damageCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    struct Case {
        float min, max, z, factor;
    };
    // The distance is turned into a position within the range: (6 - 2) / (10 - 2) = 0.5, where the
    // curve gives 0.75. Distances of 1 and 20 are held to the ends, giving 1 and 0.5. A range of 4
    // to 4 has no width to divide by and gives 1.
    const std::vector<Case> cases = {{2, 10, 6, 0.75f}, {2, 10, 1, 1}, {2, 10, 20, 0.5f}, {4, 4, 9, 1}};
    EXPECT_FLOAT_EQ(weapon->RequestDistanceDamageMultiplier(target->transform()), 1) << "not equipped: 1";
    Equip(shooter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        distance->damageRanges = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(c.min, c.max);
        target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, c.z));
        EXPECT_NEAR(weapon->RequestDistanceDamageMultiplier(target->transform()), c.factor, 1e-4f);
    }
    weapon->UnEquip();
    EXPECT_FLOAT_EQ(weapon->RequestDistanceDamageMultiplier(target->transform()), 1) << "released at UnEquip";
}

TEST_F(WeaponComponentsTest, TheHoldersSpeedChangesWhileHeldAndOverridesTakeTheNextEquip) {
    MakeGun({});
    auto* speed = AddPart<Combat::UnitSpeedWeaponComponent>();
    // The value is added with its sign, so -40 slows the holder and the 25 used below speeds it
    // up.
    speed->speedToDecrease = -40;
    const float base = shooter->Speed();
    Equip(shooter);
    EXPECT_FLOAT_EQ(shooter->Speed(), base - 40);
    Combat::UnitSpeedWeaponOverridingData record;
    record.speedToDecrease = 25;
    speed->TryApplyOverridingData(&record);
    EXPECT_FLOAT_EQ(shooter->Speed(), base - 40) << "held: the next equip takes it";
    weapon->UnEquip();
    // UnEquip has to take back the -40 that was applied, not the 25 that the field holds by now;
    // otherwise the speed would end at base - 65.
    EXPECT_FLOAT_EQ(shooter->Speed(), base);
    weapon->Equip(shooter);
    EXPECT_FLOAT_EQ(shooter->Speed(), base + 25);
}

TEST_F(WeaponComponentsTest, OverridingRecordsReplaceEveryFieldWhateverItsSign) {
    MakeGun({});
    auto* bunch = AddPart<Combat::BunchWeaponComponent>();
    auto* distance = AddPart<Combat::DistanceDamageWeaponComponent>();
    Combat::BunchWeaponOverridingData bunchRecord;
    // Negative and zero values are real settings here and are not read as "not set".
    bunchRecord.attacksInBunch = -1;
    bunchRecord.bunchReloadDelay = 0;
    Combat::UnitSpeedWeaponOverridingData other;
    bunch->attacksInBunch = 3;
    bunch->bunchReloadDelay = 2;
    // A record of another component's type is ignored, so a record can be offered to a component
    // without checking its type first.
    bunch->TryApplyOverridingData(&other);
    EXPECT_FLOAT_EQ(bunch->attacksInBunch, 3) << "another record changes nothing";
    bunch->TryApplyOverridingData(&bunchRecord);
    EXPECT_FLOAT_EQ(bunch->attacksInBunch, -1);
    EXPECT_FLOAT_EQ(bunch->bunchReloadDelay, 0);
    EXPECT_EQ(bunch->OverridingDataType(), std::type_index(typeid(Combat::BunchWeaponOverridingData)));
    Combat::DistanceDamageWeaponOverridingData distanceRecord;
    distanceRecord.damageCurve = Engine::AnimationCurve::Constant(0, 1, 0.25f);
    distanceRecord.damageRanges = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(-3, 7);
    auto clone = distanceRecord.Clone();
    // Emptying the original's keys before the clone is applied proves that the curve was copied in
    // depth.
    distanceRecord.damageCurve.keys.clear();
    distance->TryApplyOverridingData(clone.get());
    EXPECT_FLOAT_EQ(distance->damageCurve.Evaluate(0.5f), 0.25f) << "the clone keeps its own keys";
    EXPECT_FLOAT_EQ(distance->damageRanges.minValue, -3);
    // The record returned is built from the component's present fields, so it carries the -1
    // applied above.
    auto current = std::dynamic_pointer_cast<Combat::BunchWeaponOverridingData>(
        bunch->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_TRUE(current);
    EXPECT_FLOAT_EQ(current->attacksInBunch, -1);
}

TEST_F(WeaponComponentsTest, ABunchPausesTheAttackAfterItsCountAndLosingTheEnemiesResetsIt) {
    struct Case {
        float attacksInBunch;
        int firesBeforePause;
    };
    // The pause begins with the first fire that reaches the count, so 2.5 takes three fires, the
    // same as 3.
    for (const Case& c : {Case{3, 3}, Case{2.5f, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.attacksInBunch);
        MakeGun({});
        auto* bunch = AddPart<Combat::BunchWeaponComponent>();
        bunch->attacksInBunch = c.attacksInBunch;
        bunch->bunchReloadDelay = 0.5f;
        Equip(shooter);
        for (int i = 1; i <= c.firesBeforePause; ++i) {
            EXPECT_FALSE(gun->IsShootBlocked()) << i;
            weapon->InvokeOnFired();
        }
        EXPECT_TRUE(gun->IsShootBlocked()) << "the pause";
        // The count goes back to 0 when the pause starts, not when it ends.
        EXPECT_EQ(bunch->currentAttacksCount, 0);
        // With game time stopped, just unscaled time can end the pause: 20 frames are 0.33 s and
        // still blocked, 34 frames are 0.57 s and past the 0.5 s delay.
        Engine::Time::SetTimeScale(0);
        StepFrames(20, 1.0f / 60.0f);
        EXPECT_TRUE(gun->IsShootBlocked());
        StepFrames(14, 1.0f / 60.0f);
        EXPECT_FALSE(gun->IsShootBlocked()) << "0.5 s of unscaled time";
        // The time scale is global, so it is restored before the next pass and the tests that
        // follow.
        Engine::Time::SetTimeScale(1);
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
    }
    MakeGun({});
    auto* bunch = AddPart<Combat::BunchWeaponComponent>();
    bunch->attacksInBunch = 3;
    bunch->bunchReloadDelay = 0.5f;
    Equip(shooter);
    Aim(target);
    // Two of three attacks are counted before the enemies are lost. If the count were kept, the
    // first of the later fires would already start the pause; instead it takes all three.
    weapon->InvokeOnFired();
    weapon->InvokeOnFired();
    shooter->SetNearestUnit(nullptr, false);
    shooter->SetNearestUnit(nullptr, true);
    EXPECT_EQ(bunch->currentAttacksCount, 0) << "the enemies left";
    weapon->InvokeOnFired();
    weapon->InvokeOnFired();
    EXPECT_FALSE(gun->IsShootBlocked());
    weapon->InvokeOnFired();
    EXPECT_TRUE(gun->IsShootBlocked()) << "a whole bunch again";
}

// The shell is a real bullet with an owner and a range, so it shows up in FlyingBullets and leaves
// by itself. What keeps it harmless is its damage of 0 and its direction: the target lies along
// +z, the shell flies along -z.
TEST_F(WeaponComponentsTest, AShellIsADamagelessBulletThrownBackFromTheTarget) {
    MakeGun({});
    auto* shells = AddPart<Combat::BulletVisualWeaponComponent>();
    shells->bulletController = muzzle;
    shells->bulletRange = 2;
    Equip(shooter);
    Aim(target);
    weapon->InvokeOnFired();
    std::vector<Weapons::Bullet*> flying = FlyingBullets();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->ShotInfo().damage, 0);
    EXPECT_EQ(flying[0]->ShotInfo().owner.Get(), shooter);
    EXPECT_NEAR(flying[0]->FireDirection().z, -1, 1e-4f) << "away from the target";
    StepUntil([] { return FlyingBullets().empty(); }, 100);
    EXPECT_TRUE(targetHits.empty());
}

TEST_F(WeaponComponentsTest, TheShootingFlagFollowsTheEnemiesAndTheBlockers) {
    MakeGun({});
    auto* flag = AddPart<Combat::AnimationWeaponComponent>();
    Engine::GameObject* animated = Engine::Instantiate(Engine::Resources::LoadTemplate("MinigunAnimator"));
    ASSERT_NE(animated, nullptr);
    Engine::Animator* animator = animated->GetComponent<Engine::Animator>();
    flag->animator = animator;
    Equip(shooter);
    const char* name = Combat::AnimationWeaponComponent::ANIMATOR_IS_SHOOTING_NAME;
    EXPECT_FALSE(animator->GetBool(name));
    Aim(target);
    EXPECT_TRUE(animator->GetBool(name)) << "an enemy near, nothing blocks";
    // The blocker is known by its address and its value is not read, so the same address must be
    // given to add and remove it.
    int blocker = 0;
    gun->AddShootBlocker(&blocker);
    EXPECT_FALSE(animator->GetBool(name)) << "blocked";
    gun->RemoveShootBlocker(&blocker);
    EXPECT_TRUE(animator->GetBool(name)) << "unblocked with a unit in target";
    shooter->SetNearestUnit(nullptr, false);
    shooter->SetNearestUnit(nullptr, true);
    EXPECT_FALSE(animator->GetBool(name)) << "no enemy near";
    weapon->UnEquip();
    // After UnEquip the events that used to set the flag, a blocker removed and an enemy coming
    // near, are raised again to show that the component no longer listens to them.
    gun->AddShootBlocker(&blocker);
    gun->RemoveShootBlocker(&blocker);
    Aim(target);
    EXPECT_FALSE(animator->GetBool(name)) << "unequipped: it follows nothing";
}

TEST_F(WeaponComponentsTest, TheHiddenModelGoesAtTheShotAndComesBackWithTheAnimationsEnd) {
    MakeGun({});
    auto* hide = AddPart<Combat::HideModelWeaponComponent>();
    auto* model = Engine::GameObject::Create("Model");
    // The model starts hidden so that Equip has to turn it on.
    model->SetActive(false);
    hide->model = model;
    hide->shouldHideAfterFire = true;
    Equip(shooter);
    EXPECT_TRUE(model->activeSelf()) << "shown at Equip";
    weapon->Shot(false);
    EXPECT_FALSE(model->activeSelf());
    // The end of the animation is raised by hand, as no real animation is played here.
    shooter->GetAnimationUnitComponent()->OnAttackStateExited.Raise(Units::AnimationAttackType::FirstHit);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(WeaponComponentsTest, TheWearShapeFollowsDurability) {
    struct Case {
        int spent;
        float weight;
    };
    // The last value gives the gun 4 attacks, so each one spent lowers its durability by a
    // quarter.
    MakeGun({1, 0, 0.25f, 0.5f, 10, 4});
    auto* shape = AddPart<Combat::WeaponShapeComponent>();
    auto* renderer = weapon->gameObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    shape->meshRenderer = renderer;
    // The curve is read at 1 - durability and the result is multiplied by 100. After one attack
    // that is 10 + 80 x 0.25 = 30, a weight of 3000, and each further attack adds 2000.
    shape->shapeCurve = Engine::AnimationCurve::Linear(0, 10, 1, 90);
    Equip(shooter);
    shape->UpdateShape();
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 1000, 1e-2f) << "full durability: the curve at 0 x 100";
    for (const Case& c : {Case{1, 3000}, Case{2, 5000}, Case{3, 7000}}) {
        // Spending an attack lowers the durability; the shape follows when the fired event is
        // raised. After the last attack below, UpdateShape is called directly instead.
        gun->SpendAttack();
        gun->InvokeOnFired(gun->CurrentDamageInfo());
        EXPECT_NEAR(renderer->GetBlendShapeWeight(0), c.weight, 1e-1f) << c.spent;
    }
    gun->SpendAttack();
    shape->UpdateShape();
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 9000, 1e-1f) << "zero durability: the curve at 1 x 100";
}

TEST_F(WeaponComponentsTest, TheRenderersTakeTheHoldersLayerWhileHeldAndTheirOwnAfter) {
    MakeGun({});
    auto* part = AddPart<Combat::LayerChangerWeaponComponent>();
    auto* changer = weapon->gameObject()->AddComponent<Level::LayerChanger>();
    auto* renderer = Engine::GameObject::Create("Renderer");
    renderer->transform()->SetParent(weapon->transform(), false);
    // Layer 3 is the renderer's own and must differ from the holder's, or the change and the
    // return could not be told apart.
    renderer->SetLayer(3);
    changer->layerChangerInfos.push_back({Engine::Ref<Engine::GameObject>(renderer), Engine::LayerMask(1 << 8), -1});
    part->layerChanger = changer;
    Equip(shooter);
    EXPECT_EQ(renderer->layer(), kUnitLayer) << "a zombie's layer";
    weapon->UnEquip();
    EXPECT_EQ(renderer->layer(), 3) << "back to its own";

    // The toggle alone: to the mask's highest layer and back.
    Level::LayerChangerInfo info{Engine::Ref<Engine::GameObject>(renderer), Engine::LayerMask((1 << 8) | (1 << 5)), -1};
    // The first call remembers layer 3 and moves the renderer to 8, the higher of the mask's two
    // layers (8 and 5); the second call brings it back.
    info.Change();
    EXPECT_EQ(renderer->layer(), 8);
    info.Change();
    EXPECT_EQ(renderer->layer(), 3);
    // An empty mask has no highest layer, and the conversion answers 31 for it, so a caller cannot
    // tell it from a mask of layer 31.
    EXPECT_EQ(Level::LayerChangerInfo::ToLayer(Engine::LayerMask()), 31);
}

}  // namespace
}  // namespace Testing

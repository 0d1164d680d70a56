// The flame attack's frustum and its cycle; the zone attack's placed and
// removed zones, its values by unit type and by overriding record, its
// end, and its effects stopped by the unit's death.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/attacks/damage_zones_support.hpp"
#include "combat/attacks/flame_attack_component.hpp"
#include "combat/attacks/zone_attack_component.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "platform/pool/object_pool.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

using Weapons::Componets::FlameAttackComponent;
using Weapons::WeaponComponents::ZoneAttackComponent;

// Shared by the flame and zone tests: one weapon built around the attack under test, with a log of
// the frames on which it fired. A test calls MakeAttack first, finishes the attack's settings,
// then calls EquipAndAim and moves time with Frames. The settings are filed under Zombie only,
// which is the type EquipAndAim initializes the weapon with.
class AttackFixture : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        // Without gravity nothing falls away from the positions a test gives it, even over several
        // hundred frames.
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        field = std::make_unique<CameraField>();
    }
    void TearDown() override {
        // The subscriptions go first because their callbacks hold a pointer to this fixture; the
        // field is released only after the base teardown has run.
        subscriptions.clear();
        PlatformTest::TearDown();
        field.reset();
    }
    // Builds the weapon in code: T goes on the same object as the Weapon and is linked to it by
    // hand. Nothing is equipped yet, so the caller can still change the returned component.
    template <class T>
    T* MakeAttack(const Combat::AttackSettings& settings) {
        auto* object = Engine::GameObject::Create("Weapon");
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_test";
        T* component = object->AddComponent<T>();
        component->attackSettingsByUnits = {{Units::UnitType::Zombie, settings}};
        // A random fire delay would make the frame counts and shot counts below vary from run to
        // run.
        component->shouldRandomizeFireDelay = false;
        weapon->attackComponent = component;
        // Stores the number of the frame in which the shot came. A shot fired directly, before the
        // first Frames call, is stored as 0.
        subscriptions.push_back(weapon->OnShot.Subscribe([this](Combat::Weapon*, bool) { shots.push_back(frame); }));
        return component;
    }
    void EquipAndAim() {
        weapon->Initialize(Units::UnitType::Zombie, false, false);
        weapon->Equip(shooter);
        Aim();
    }
    // The counter moves before the step, so an event raised inside a step carries that step's
    // number. A bare Step() leaves the counter behind. The timing checks take 64 frames as one
    // second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            Step();
        }
    }

    std::unique_ptr<CameraField> field;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<int> shots;
    int frame = 0;
};

// ---- Flame

class FlameAttackTest : public AttackFixture {};

TEST_F(FlameAttackTest, TheFrustumLooksAlongForwardWithin60DegreesAndTheClipPlanes) {
    Combat::AttackSettings settings;
    auto* flame = MakeAttack<FlameAttackComponent>(settings);
    struct Case {
        const char* name;
        glm::vec3 point;
        bool inside;
    };
    // The angle is the full opening, 30 degrees to each side. At 5 ahead the half width is 5 x tan
    // 30 = 2.89, so 2.8 is inside and 3 is outside. At 1 ahead it is only 0.58, so 5 to the side
    // is far out.
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 5.0f}, true},
        {"ahead near the side plane", {2.8f, 0.0f, 5.0f}, true},
        {"ahead near the top plane", {0.0f, -2.8f, 5.0f}, true},
        {"behind", {0.0f, 0.0f, -5.0f}, false},
        {"beside", {5.0f, 0.0f, 1.0f}, false},
        {"above the top plane", {0.0f, 3.0f, 5.0f}, false},
        {"nearer than the near plane", {0.0f, 0.0f, 0.05f}, false},
        {"beyond the far plane", {0.0f, 0.0f, 101.0f}, false},
        {"at the far plane", {0.0f, 0.0f, 99.9f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(flame->IsPointInFrustum(c.point), c.inside) << c.name;

    // Turned to +x: the frustum follows at the next frame, also while the
    // update loop is locked.
    flame->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Core::UpdateManager::Instance()->LockUpdate(this);
    Step();
    // A quarter turn about +y carries forward from +z to +x, so the point that was dead ahead
    // before now lies at 90 degrees and drops out.
    EXPECT_TRUE(flame->IsPointInFrustum({5.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(flame->IsPointInFrustum({0.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(flame->CanFireToUnit(nullptr));
}

TEST_F(FlameAttackTest, FiresOnlyWhileTheTargetIsInsideTheFrustum) {
    Combat::AttackSettings settings;
    settings.firstAttackDelay = 0.1f;
    settings.fireDelay = 0.25f;
    MakeAttack<FlameAttackComponent>(settings);
    target->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    EquipAndAim();
    Frames(60);
    // 60 frames are about 0.94 s. With 0.1 s before the first shot and 0.25 s between shots there
    // is room for more than two, so the bound does not hang on the exact frame.
    EXPECT_GE(shots.size(), 2u);
    const std::size_t ahead = shots.size();
    target->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    Frames(120);
    EXPECT_EQ(shots.size(), ahead) << "no fire at a target behind";
    // Straight ahead again, so only the distance can refuse it: the far plane lies between 99.9
    // and 101 in the table of the first test.
    target->transform()->SetPosition({0.0f, 0.0f, 150.0f});
    Frames(120);
    EXPECT_EQ(shots.size(), ahead) << "no fire beyond the far plane";
    target->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    Frames(2);
    // Two frames are enough because the delay ran out long ago, and exactly one shot fits because
    // the next needs another 0.25 s, about 16 frames.
    EXPECT_EQ(shots.size(), ahead + 1) << "the grown wait fires at once back in the frustum";
}

// ---- Zone

class ZoneAttackTest : public AttackFixture {
public:
    // A zone weapon whose fire delay is 1 s, with a pooled sphere zone of
    // radius 1 for zombies: placed for 3 s, 0.5 s to its first damage.
    ZoneAttackComponent* ZoneWeapon() {
        Combat::AttackSettings settings;
        settings.firstAttackDelay = 0.0f;
        settings.fireDelay = 1.0f;
        settings.damage = 6;
        zoneAttack = MakeAttack<ZoneAttackComponent>(settings);
        Combat::ZoneAttackSettings zone;
        zone.radius = 2.0f;
        zone.delayToTakeDamage = 0.5f;
        zone.disableZoneInterval = 3.0f;
        zone.zoneAngle = 360;
        zone.delayAfterFire = 0.5f;
        zoneAttack->zoneAttackSettingsByUnits = {{Units::UnitType::Zombie, zone}};
        auto* zoneTemplate = Engine::GameObject::Create("Acid zone");
        // The template stays inactive, so it is only the source of the pooled copies and not a
        // zone in the scene itself.
        zoneTemplate->SetActive(false);
        auto* overlap = zoneTemplate->AddComponent<Combat::DamageOverTimeZoneOverlap>();
        auto sphere = std::make_shared<CustomOverlaps::SpherePhysicsOverlap>();
        sphere->radius = 1.0f;
        overlap->physicsOverlaper = sphere;
        overlap->attackedMask = Engine::LayerMask(~0);
        // The template's own damage of 1 and delay of 9 differ on purpose from the weapon's 6 and
        // 0.5 s. A hit with the weapon's damage after the short delay shows that the placed copy
        // took over the weapon's values.
        overlap->damage = 1;
        overlap->delayToTakeDamage = 9;
        overlap->damageDuration = 0.1f;
        zoneAttack->damageZoneOverlapTemplate = overlap;
        auto* spawn = Engine::GameObject::Create("Spawn point");
        // The placing test puts its target at z 3.5, half a unit from here and so within the
        // zone's sphere.
        spawn->transform()->SetPosition({0.0f, 0.0f, 3.0f});
        zoneAttack->zoneSpawnPoint = spawn->transform();
        return zoneAttack;
    }
    // Fills hits and damages side by side: the same index in both is the same hit. Call it before
    // the frames whose hits matter.
    void WatchTarget() {
        subscriptions.push_back(target->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
            [this](const Units::DamageableInfo& info) {
                hits.push_back(frame);
                damages.push_back(info.damage);
            }));
    }

    ZoneAttackComponent* zoneAttack = nullptr;
    std::vector<int> hits;
    std::vector<int> damages;
};

TEST_F(ZoneAttackTest, EachFirePlacesAZoneAfterTheFireDelayAndTakesItBackAfterTheInterval) {
    ZoneWeapon();
    target->transform()->SetPosition({0.0f, 0.0f, 3.5f});
    WatchTarget();
    EquipAndAim();
    EXPECT_FLOAT_EQ(zoneAttack->Radius, 2.0f);
    Frames(200);
    ASSERT_FALSE(shots.empty());
    const int fired = shots.front();
    Frames(64 * 5);
    // The first fire's zone: placed 1 s after the fire, its first damage
    // 0.5 s later (the owner the shooter, the weapon's damage).
    ASSERT_FALSE(hits.empty());
    // 1 s of fire delay and 0.5 s to the first damage make 1.5 s, or 96 frames; the 3 frames of
    // slack take up the rounding of timers to whole steps.
    EXPECT_NEAR(hits.front() - fired, 96, 3);
    EXPECT_EQ(damages.front(), zoneAttack->Damage);
    // Zones of later fires overlap it: more than one is out at a time.
    EXPECT_GE(zoneAttack->PlacedZones().size(), 2u);

    // The weapon stops: every zone goes back to the pool 4 s after its fire.
    weapon->UnEquip();
    // A zone needs 1 s until it is placed and 3 s until it is taken back, so 5 s also cover a fire
    // made just before the unequip.
    Frames(64 * 5);
    EXPECT_TRUE(zoneAttack->PlacedZones().empty());
    // As many parked objects as the pool has in total means that no copy is still out or lost.
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(zoneAttack->damageZoneOverlapTemplate->gameObject()),
              Engine::ObjectPool::GetPool(zoneAttack->damageZoneOverlapTemplate->gameObject())->Count());
    EXPECT_TRUE(field->IsEmpty());
}

TEST_F(ZoneAttackTest, TheOverridingRecordReplacesValuesOf0OrMoreOnly) {
    ZoneWeapon();
    EquipAndAim();
    Units::ZoneAttackWeaponOverridingData record;
    record.radius = -1;
    // 0 is a real value here and must replace the 0.5 s; only a negative number leaves the old
    // value in place.
    record.delayToTakeDamage = 0;
    record.disableZoneInterval = 5;
    record.zoneAngle = -1;
    record.delayAfterFire = 0.25f;
    zoneAttack->TryApplyOverridingData(&record);
    EXPECT_FLOAT_EQ(zoneAttack->Radius, 2.0f) << "-1 keeps the unit type's radius";
    EXPECT_FLOAT_EQ(zoneAttack->DelayToTakeDamage, 0.0f);
    EXPECT_FLOAT_EQ(zoneAttack->DisableZoneInterval, 5.0f);
    EXPECT_FLOAT_EQ(zoneAttack->ZoneAngle, 360.0f);
    EXPECT_FLOAT_EQ(zoneAttack->DelayAfterFire, 0.25f);
}

TEST_F(ZoneAttackTest, TheRewrittenAnimationFreezesAndLocksUntilTheEnd) {
    ZoneWeapon();
    zoneAttack->attackInfo.isRewriteAttackAnimation = true;
    zoneAttack->attackInfo.shouldFreezeMovement = true;
    zoneAttack->attackInfo.shouldLockRotation = true;
    zoneAttack->attackInfo.animationAttackType = Units::AnimationAttackType::FirstHit;
    EquipAndAim();
    // Fire is called directly, so the hold can be checked at once, without waiting for the
    // weapon's own cycle.
    zoneAttack->Fire(false);
    EXPECT_TRUE(shooter->IsAttacking);
    EXPECT_FALSE(shooter->CanMove);
    EXPECT_TRUE(shooter->IsLockRotation());
    // Counted before the fire's zone is out, since that takes the 1 s fire delay. 70 frames are
    // about 1.1 s, so by then the first fire has added its zone, and a zone from the second would
    // make it two more.
    const std::size_t placed = zoneAttack->PlacedZones().size();
    zoneAttack->Fire(false);  // still attacking: only the report
    Frames(70);
    EXPECT_EQ(zoneAttack->PlacedZones().size(), placed + 1);
    zoneAttack->EndAttack();
    EXPECT_FALSE(shooter->IsAttacking);
    EXPECT_TRUE(shooter->CanMove);
    EXPECT_FALSE(shooter->IsLockRotation());
}

TEST_F(ZoneAttackTest, TheUnitsDeathStopsTheEffects) {
    ZoneWeapon();
    auto* effectTemplate = Engine::GameObject::Create("Spit");
    auto* handler = effectTemplate->AddComponent<UI::EffectHandler>();
    UI::EffectGenerationInfo effect;
    effect.effect = handler;
    effect.isLoop = true;
    zoneAttack->shouldUseAttackEffect = true;
    // Effects are looked up by the attack's animation type. This test leaves the type untouched,
    // and the list under None is the one that plays.
    zoneAttack->attackEffects[Units::AnimationAttackType::None] = {effect};
    EquipAndAim();
    zoneAttack->Fire(false);
    // The copies of the spit effect (the weapon's default trail is another
    // effect handler).
    std::vector<UI::EffectHandler*> playing;
    for (auto* h : Engine::FindObjectsByType<UI::EffectHandler>())
        if (h != handler && h->gameObject()->name().find("Spit") != std::string::npos) playing.push_back(h);
    // Stops the test here if the count is wrong, because playing[0] is read next.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_FALSE(playing[0]->IsStoppedImmediately());
    shooter->Kill("test", nullptr, Units::DamageableInfo());
    // No frame runs between the death and this check: the stop has to happen within Kill itself.
    EXPECT_TRUE(playing[0]->IsStoppedImmediately());
}

TEST_F(ZoneAttackTest, ADestroyedWeaponTakesItsZonesBack) {
    ZoneWeapon();
    EquipAndAim();
    zoneAttack->Fire(false);
    Frames(70);
    ASSERT_EQ(zoneAttack->PlacedZones().size(), 1u);
    // A checked reference instead of a raw pointer, so that the test can tell whether the zone
    // outlived the weapon that placed it.
    Engine::Ref<Combat::DamageOverTimeZoneOverlap> zone = zoneAttack->PlacedZones().front();
    Engine::DestroyImmediate(weapon->gameObject());
    ASSERT_TRUE(zone);
    EXPECT_FALSE(zone->IsDamageEnabled());
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(zone->gameObject()));
    // Runs on past the 3 s interval, so that a take-back timer left over from the destroyed weapon
    // would come due within the test.
    Frames(300);
}

TEST_F(ZoneAttackTest, ContentChecks) {
    ZoneWeapon();
    EXPECT_TRUE(zoneAttack->CheckContent().empty());
    zoneAttack->zoneAttackSettingsByUnits[Units::UnitType::Zombie].disableZoneInterval = -1;
    // The message has to name both the unit type's entry and the field, so that a wrong value can
    // be found in the content.
    EXPECT_NE(zoneAttack->CheckContent().find("Zombie].disableZoneInterval"), std::string::npos);
}

}  // namespace
}  // namespace Testing

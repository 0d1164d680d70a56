/*
 * Builds a small combat scene for gun and grenade tests and steps it in fixed time. SetUp provides
 * the units and the bullet template; a test then calls MakeGun, Equip and Aim in that order and
 * steps until the attack it wants has happened. MakeGun, Equip and the tests share the weapon, gun
 * and muzzle fields, which refer to the gun made last. Bullets and hits are read back from the
 * scene and from the recorded hits, so leftovers of one case can show up in the next unless they
 * are destroyed.
 */
#pragma once
// A gunner and a target built by code, a gun with a muzzle and a bullet
// template made by code, stepped at 1/64 s. Units stand on y = 0 with their
// capsules up to 1.8; the muzzle is at the gun's height of 0.9.
#include <memory>
#include <string>
#include <vector>

#include "combat/attacks/bullet.hpp"
#include "combat/attacks/bullet_controller.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/enemies_config.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "units/animation_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

class GunFixture : public PlatformTest {
public:
    // 1/64 is exact in binary, so delays such as 0.25 s add up to a whole number of steps with no
    // rounding drift.
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr int kUnitLayer = 9;

    void SetUp() override;
    void TearDown() override {
        // Disposed first, while the platform that its pending calls may refer to is still up.
        delayedCalls.Dispose();
        PlatformTest::TearDown();
    }

    static Units::Enemy* MakeUnit(const std::string& name, Units::UnitType type, const glm::vec3& position) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = type;
        builder.gameObject->transform()->SetPosition(position);
        // A health of 1000 keeps units alive through the hits of 10 to 30 these tests deal, so no
        // death interrupts an attack.
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 1000;
        builder.Add<Units::DamageableUnitComponent>();
        builder.Add<Units::AnimationUnitComponent>();
        // Units stand on a layer of their own: the block-attack and
        // weapon-collision layers (Default) hold only walls.
        builder.gameObject->SetLayer(kUnitLayer);
        return builder.Spawn();
    }

    // A kinematic template far away; its copies fly.
    Weapons::Bullet* MakeBulletTemplate(bool explode = false) {
        auto* object = Engine::GameObject::Create("BulletTemplate");
        object->transform()->SetPosition(glm::vec3(500.0f, -500.0f, 500.0f));
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
        body->mass = 0.1f;
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->radius = 0.05f;
        auto* bullet = object->AddComponent<Weapons::Bullet>();
        bullet->rigidbody = body;
        bullet->colliders = {Engine::Ref<Engine::Collider>(sphere)};
        bullet->force = 1280;  // 20 units per second after one step
        bullet->shouldExplode = explode;
        return bullet;
    }

    // Tests fill this by position, as in {3, 4, 0.25f, 0.5f, 10, 10}, so a field added or moved
    // before the last one silently changes what those values mean.
    struct GunSettings {
        int bulletsCount = 1;
        float scatterAngle = 0;
        float damageDelay = 0.25f;
        float criticalDamageDelay = 0.5f;
        int damage = 10;
        int attacks = 0;
        float bulletRange = 30;
    };

    // Each call replaces the weapon and gun fields without destroying the earlier objects; a test
    // that needs the old gun must save it, and one that loops must destroy it. Without a muzzle
    // the muzzle field keeps its former value.
    Combat::Weapon* MakeGun(const GunSettings& s, bool withMuzzle = true) {
        auto* object = Engine::GameObject::Create("Gun");
        // Kept inactive while it is put together, so that the components first become active with
        // their settings and references in place.
        object->SetActive(false);
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_test";
        gun = object->AddComponent<Combat::GunAttackComponent>();
        Combat::AttackSettings settings;
        settings.firstAttackDelay = 0;
        settings.fireDelay = 0.5f;
        settings.damage = s.damage;
        settings.damageDelay = s.damageDelay;
        settings.criticalDamageDelay = s.criticalDamageDelay;
        settings.criticalDamageMultiplier = 2;
        // Both unit types get the same settings, so one gun behaves alike in the hands of a zombie
        // or a player.
        gun->attackSettingsByUnits = {{Units::UnitType::Zombie, settings}, {Units::UnitType::Player, settings}};
        gun->defaultAttacksCount = s.attacks;
        // A random fire delay would make the step counts differ from run to run.
        gun->shouldRandomizeFireDelay = false;
        gun->bulletRange = s.bulletRange;
        if (withMuzzle) {
            auto* muzzleObject = Engine::GameObject::Create("Muzzle");
            muzzleObject->transform()->SetParent(object->transform(), false);
            muzzleObject->transform()->SetLocalPosition(glm::vec3(0.0f, 0.9f, 0.0f));
            muzzle = muzzleObject->AddComponent<Weapons::BulletController>();
            muzzle->bulletTemplate = bulletTemplate;
            muzzle->bulletsCount = s.bulletsCount;
            muzzle->scatterAngle = s.scatterAngle;
            gun->bulletController = muzzle;
        }
        weapon->attackComponent = gun;
        object->SetActive(true);
        gun->Construct(&delayedCalls);
        return weapon;
    }

    void Equip(Units::BaseUnit* unit) {
        weapon->Initialize(unit->GetUnitType(), false, false);
        weapon->Equip(unit);
    }
    // Aims the fixture's shooter alone; a test that arms another unit has to make the same two
    // calls on that unit.
    void Aim(Units::BaseObject* at) {
        shooter->SetNearestUnit(at, false);
        shooter->SetNearestUnit(at, true);
    }
    void Step(int steps = 1) { StepFrames(steps, kStep); }
    // Steps until `done` holds, at most `limit` steps; the steps taken.
    template <class F>
    int StepUntil(F done, int limit = 400) {
        int steps = 0;
        // The condition is tested before each step, so one that already holds returns 0. A result
        // equal to the limit, 6.25 s by default, usually means that it never held; callers must
        // check for that.
        while (!done() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }
    static std::vector<Weapons::Bullet*> FlyingBullets() {
        std::vector<Weapons::Bullet*> flying;
        // The filter drops the template, which is never fired, and copies still waiting for a
        // random delay.
        for (Weapons::Bullet* b : Engine::FindObjectsByType<Weapons::Bullet>())
            if (b->IsFired()) flying.push_back(b);
        return flying;
    }
    // The wall stays on the default layer, apart from the units' layer. A test that queries
    // physics without stepping must sync transforms after this call.
    Engine::GameObject* MakeWall(const glm::vec3& position, const glm::vec3& size) {
        auto* wall = Engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(position);
        wall->AddComponent<Engine::BoxCollider>()->size = size;
        return wall;
    }

    Core::PausedDelayedCallsManager delayedCalls;
    Units::Enemy* shooter = nullptr;
    Units::Enemy* target = nullptr;
    Weapons::Bullet* bulletTemplate = nullptr;
    Combat::Weapon* weapon = nullptr;
    Combat::GunAttackComponent* gun = nullptr;
    Weapons::BulletController* muzzle = nullptr;
    std::vector<Units::DamageableInfo> targetHits;
    // Holds subscriptions that must last for the whole test, unlike the local ones that end with
    // their scope.
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Testing

#pragma once
// A player holding a melee weapon of its own combo, zombies and a crate on
// the enemy layer in front of it, for swinging the melee attack by hand and
// stepping its pending hit at a fixed step.
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "combat/attacks/melee_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

// A pushable object without a damageable: it records its pushes.
class Crate : public Engine::Behaviour, public Units::IPushable {
public:
    glm::vec3 Position() const override { return transform()->position(); }
    void Push(const glm::vec3& force, Engine::ForceMode) override { pushes.push_back(force); }
    void ExplosionPush(const glm::vec3&, float, float, float, Engine::ForceMode) override {}
    std::vector<glm::vec3> pushes;
};

class MeleeFixture : public PlatformTest {
public:
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kEnemyMask = 1 << kEnemyLayer;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
        UnitBuilder<Units::MainCharacter> builder("Hero");
        builder.unit->unitType = Units::UnitType::Player;
        // The rotation transform points away from the unit's facing (+z).
        Engine::Transform* rotation = builder.AddChild("Rotation");
        rotation->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        builder.unit->rotationTransform = rotation;
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 1000;
        builder.Add<Units::DamageableUnitComponent>();
        hero = builder.Spawn();
    }

    static Combat::AttackSettings Settings() {
        Combat::AttackSettings s;
        s.damage = 10;
        s.fireDelay = 0.5f;
        s.damageDelay = 0.25f;
        s.criticalDamageDelay = 0.5f;
        s.criticalDamageMultiplier = 2;
        s.damageArea = {1.5f, 1.0f};
        s.criticalDamageArea = {3.0f, 1.0f};
        s.attackLayerMask = kEnemyMask;
        return s;
    }

    static Core::AttackInfo Attack(bool critical = false) {
        Core::AttackInfo a;
        a.isCritical = critical;
        return a;
    }

    // A bat of the given combo (three normal attacks by default) for the
    // player; not yet equipped.
    Combat::MeleeAttackComponent* MakeBat(std::vector<Core::AttackInfo> combo = {Attack(), Attack(), Attack()},
                                          int attacks = 3) {
        auto* object = Engine::GameObject::Create("Bat");
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_test";
        melee = object->AddComponent<Combat::MeleeAttackComponent>();
        melee->attackSettingsByUnits = {{Units::UnitType::Player, Settings()}, {Units::UnitType::Zombie, Settings()}};
        melee->defaultAttacksCount = attacks;
        melee->shouldCheckDirectionBeforeAttack = false;
        melee->isRewriteAttackSequence = true;
        melee->attackInfo.list = {Core::AttackSequenceInfo{false, std::move(combo)}};
        weapon->attackComponent = melee;
        return melee;
    }
    // Equips the weapon; its check transform is a child of the holder that
    // points away from the holder's facing (+z) and that nothing turns.
    void Equip(Units::BaseUnit* holder = nullptr) {
        holder = holder != nullptr ? holder : hero;
        auto* check = Engine::GameObject::Create("Check");
        check->transform()->SetParent(holder->transform(), false);
        check->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        melee->shouldChangeTransformToCheckDirection = true;
        melee->transformToCheckDirection = check->transform();
        weapon->Initialize(holder->GetUnitType(), false, false);
        weapon->Equip(holder);
        // The tests fire by hand: the attack cycle stays out of the way.
        melee->AddShootBlocker(this);
    }

    static void PutOnLayer(Engine::GameObject* object) {
        object->SetLayer(kEnemyLayer);
        for (int i = 0; i < object->transform()->childCount(); ++i)
            PutOnLayer(object->transform()->GetChild(i)->gameObject());
    }
    // A zombie; with `facing`, a rotation transform pointing away from its
    // facing (+z), as a holder of a melee weapon needs.
    Units::Enemy* MakeZombie(const std::string& name, const glm::vec3& position, bool facing = false) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = Units::UnitType::Zombie;
        if (facing) {
            Engine::Transform* rotation = builder.AddChild("Rotation");
            rotation->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
            builder.unit->rotationTransform = rotation;
        }
        builder.gameObject->transform()->SetPosition(position);
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 1000;
        builder.Add<Units::DamageableUnitComponent>();
        PutOnLayer(builder.gameObject);
        Units::Enemy* zombie = builder.Spawn();
        zombies.push_back(zombie);
        return zombie;
    }
    Crate* MakeCrate(const glm::vec3& position) {
        auto* object = Engine::GameObject::Create("Crate");
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
        PutOnLayer(object);
        return object->AddComponent<Crate>();
    }
    // The hero aims at the unit (so it has a unit in its target).
    void Aim(Units::BaseObject* target) {
        hero->SetNearestUnit(target, false);
        hero->SetNearestUnit(target, true);
    }
    // One fire of the attack, and the frames that run its pending hit.
    void Swing() {
        Engine::Physics::SyncTransforms();
        melee->Fire(false);
        StepFrames(40, kStep);
    }
    int Health(Units::BaseObject* unit) {
        return static_cast<int>(unit->GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealth());
    }

    Units::MainCharacter* hero = nullptr;
    Combat::Weapon* weapon = nullptr;
    Combat::MeleeAttackComponent* melee = nullptr;
    std::vector<Units::Enemy*> zombies;
};

}  // namespace Testing

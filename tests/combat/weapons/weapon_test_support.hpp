#pragma once
// A shooter and a target built by code, and a weapon with a small test
// attack component that records its fires, for stepping the attack cycle
// at a fixed physics step.
#include <string>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

// Records each fire with the frame it came in (the fixture steps one
// physics step a frame); reports it as an attack does (the target counted,
// the hit, then the fire).
class TestAttack : public Combat::BaseAttackComponent {
public:
    std::vector<int> fires;
    int interrupted = 0;

    void Fire(bool isDeathAttack) override {
        fires.push_back(Engine::Time::frameCount());
        SetCurrentDamageInfo(nextDamageInfo);
        BaseAttackComponent::Fire(isDeathAttack);
        InvokeOnAnyHit(CharacterToShoot());
        InvokeOnFired(CurrentDamageInfo());
    }
    void OnFireInterrupted() override { ++interrupted; }
    void ForceStopAttack() override { ++stopped; }
    int stopped = 0;

    Combat::AttackDamageInfo nextDamageInfo;
};

class WeaponFixture : public PlatformTest {
public:
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
        shooter = MakeUnit("Shooter", Units::UnitType::Zombie, glm::vec3(0.0f));
        target = MakeUnit("Target", Units::UnitType::Player, glm::vec3(0.0f, 0.0f, 1.0f));
    }

    static Units::Enemy* MakeUnit(const std::string& name, Units::UnitType type, const glm::vec3& position) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = type;
        builder.gameObject->transform()->SetPosition(position);
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 1000;
        builder.Add<Units::DamageableUnitComponent>();
        return builder.Spawn();
    }

    // A weapon (a W) with a test attack of the given settings for zombies.
    template <class W = Combat::Weapon>
    W* MakeWeapon(const Combat::AttackSettings& settings, int attacks = 0) {
        auto* object = Engine::GameObject::Create("Weapon");
        auto* made = object->AddComponent<W>();
        weapon = made;
        weapon->weaponKey = "weapon_test";
        attack = object->AddComponent<TestAttack>();
        attack->attackSettingsByUnits = {{Units::UnitType::Zombie, settings}};
        attack->defaultAttacksCount = attacks;
        weapon->attackComponent = attack;
        return made;
    }
    void Equip() {
        weapon->Initialize(Units::UnitType::Zombie, false, false);
        weapon->Equip(shooter);
    }
    void Aim() {
        shooter->SetNearestUnit(target, false);
        shooter->SetNearestUnit(target, true);
    }
    // One frame of one physics step.
    void Step(int steps = 1) { StepFrames(steps, kStep); }

    Units::Enemy* shooter = nullptr;
    Units::Enemy* target = nullptr;
    Combat::Weapon* weapon = nullptr;
    TestAttack* attack = nullptr;
};

}  // namespace Testing

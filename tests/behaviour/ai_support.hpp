#pragma once
// Units for the AI routine tests: a zombie holding a weapon whose fires are
// counted (and reported when the test says), a recording state, and the
// pooled arrow and damage zone of tests/fixtures/content_ai.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/ai_states.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {

// Counts the fires it is asked for; reports them (OnFired) when told.
class CountingWeapon : public Combat::Weapon {
public:
    int forced = 0;
    void ForceFire() override { ++forced; }
    void Report() { InvokeOnFired(); }
};

// Logs "<name>.Enter" and "<name>.Stop"; Finish ends it.
class RecordingState : public Behaviour::BaseState {
public:
    RecordingState(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void Enter() override {
        log->push_back(name + ".Enter");
        if (endsAtOnce) Exit();
    }
    void Stop() override { log->push_back(name + ".Stop"); }
    std::shared_ptr<Behaviour::BaseState> Clone() const override { return std::make_shared<RecordingState>(name, log); }
    void Finish() { Exit(); }
    Units::BaseObject* InitializedUnit() const { return Unit(); }

    std::string name;
    std::vector<std::string>* log;
    bool endsAtOnce = false;
};

class AiFixture : public PlatformTest {
public:
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_ai");
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
        delayedCalls.Initialize();
    }
    void TearDown() override {
        delayedCalls.Dispose();
        PlatformTest::TearDown();
    }

    // A zombie at `position` facing +z, with a counting weapon (fire delay
    // 0.5 s) and the routine component, not yet spawned.
    UnitBuilder<Units::Enemy> Zombie(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = Units::UnitType::Zombie;
        builder.gameObject->transform()->SetPosition(position);
        auto* weapons = builder.Add<Units::UnitWeaponComponent>();
        auto* object = Engine::GameObject::Create(name + "Weapon");
        object->transform()->SetParent(builder.gameObject->transform(), false);
        weapon = object->AddComponent<CountingWeapon>();
        weapon->weaponKey = "weapon_test";
        attack = object->AddComponent<Combat::BaseAttackComponent>();
        Combat::AttackSettings settings;
        settings.fireDelay = 0.5f;
        settings.damage = 1;
        attack->attackSettingsByUnits = {{Units::UnitType::Zombie, settings}};
        attack->shouldRandomizeFireDelay = false;
        weapon->attackComponent = attack;
        weapons->defaultWeapon = weapon;
        ai = builder.Add<Behaviour::AiBehaviourStatesUnitComponent>();
        ai->shouldStartStatesOnUnitNear = false;
        ai->Construct(&delayedCalls);
        return builder;
    }
    // A zombie running `states` once, spawned.
    Units::Enemy* ZombieRunning(std::vector<std::shared_ptr<Behaviour::BaseState>> states,
                                const glm::vec3& position = glm::vec3(0.0f)) {
        UnitBuilder<Units::Enemy> builder = Zombie("Zombie", position);
        ai->defaultStates = {Behaviour::StatesList{1, std::move(states)}};
        return builder.Spawn();
    }
    Units::Enemy* Target(const glm::vec3& position) {
        UnitBuilder<Units::Enemy> builder("Target");
        builder.unit->unitType = Units::UnitType::Player;
        builder.gameObject->transform()->SetPosition(position);
        return builder.Spawn();
    }
    void Step(int frames = 1) { StepFrames(frames, kStep); }

    Core::PausedDelayedCallsManager delayedCalls;
    CountingWeapon* weapon = nullptr;
    Combat::BaseAttackComponent* attack = nullptr;
    Behaviour::AiBehaviourStatesUnitComponent* ai = nullptr;
};

}  // namespace Testing

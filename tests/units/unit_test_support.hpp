#pragma once
// Building units by code for the units tests: a unit root with a rigidbody,
// a capsule and a model, and unit components listed in its component list
// before the root's object wakes (the model sorts the list then). Recording
// components and runtime components write every lifecycle call into one
// log. MakeCurrentLevel gives the scene a current level, as a run has it.
#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/model/i_unit.hpp"
#include "units/model/i_unit_runtime_component.hpp"
#include "units/unit_component.hpp"
#include "units/unit_model.hpp"

namespace Testing {

using CallLog = std::vector<std::string>;

// The plain unit root and a plain moving unit (both are abstract bases in
// the game).
class PlainUnit : public Units::BaseObject {};

// A unit component that logs "<label>.<call>" for each lifecycle call.
class RecordingComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    int priority = 50;
    std::string label;
    CallLog* log = nullptr;

    int Priority() const override { return priority; }
    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override {
        Units::UnitComponent<Units::BaseObject>::Initialize(model);
        Log("Initialize");
    }
    void UnitSpawned() override { Log("UnitSpawned"); }
    void Kill(const std::string& killerName, const Units::DamageableInfo& info) override {
        Units::UnitComponent<Units::BaseObject>::Kill(killerName, info);
        Log("Kill");
    }
    void Respawn() override {
        Units::UnitComponent<Units::BaseObject>::Respawn();
        Log("Respawn");
    }

private:
    void Log(const char* call) {
        if (log != nullptr) log->push_back(label + "." + call);
    }
};

class RecordingRuntimeComponent : public Units::IUnitRuntimeComponent {
public:
    RecordingRuntimeComponent(std::string label, CallLog* log) : label(std::move(label)), log(log) {}
    void Initialize(Units::IUnit* unit) override {
        initializedWith = unit;
        log->push_back(label + ".Initialize");
    }
    void UnitSpawned() override { log->push_back(label + ".UnitSpawned"); }
    void Kill() override { log->push_back(label + ".Kill"); }
    void Dispose() override {
        ++disposeCount;
        log->push_back(label + ".Dispose");
    }

    std::string label;
    CallLog* log;
    Units::IUnit* initializedWith = nullptr;
    int disposeCount = 0;
};

class RecordingRuntimeConfig : public Units::IUnitRuntimeComponentConfig {
public:
    RecordingRuntimeConfig(std::string label, CallLog* log, bool givesNone = false)
        : label(std::move(label)), log(log), givesNone(givesNone) {}
    std::unique_ptr<Units::IUnitRuntimeComponent> CreateComponent() override {
        ++created;
        if (givesNone) return nullptr;
        return std::make_unique<RecordingRuntimeComponent>(label, log);
    }

    std::string label;
    CallLog* log;
    bool givesNone;
    int created = 0;
};

// Builds a unit of type T on an inactive object, so that its components
// can be listed before the unit wakes.
template <class T>
class UnitBuilder {
public:
    explicit UnitBuilder(const std::string& name, bool withBody = true) {
        gameObject = Engine::GameObject::Create(name);
        gameObject->SetActive(false);
        unit = gameObject->AddComponent<T>();
        if (withBody) {
            unit->rigidbody = gameObject->AddComponent<Engine::Rigidbody>();
            unit->rigidbody->useGravity = false;
            auto* capsule = gameObject->AddComponent<Engine::CapsuleCollider>();
            capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
            capsule->height = 1.8f;
            capsule->radius = 0.3f;
            unit->collider = capsule;
        }
    }

    template <class C>
    C* Add() {
        C* component = gameObject->AddComponent<C>();
        unit->unitComponents.emplace_back(component);
        return component;
    }
    RecordingComponent* Record(const std::string& label, int priority, CallLog* log) {
        auto* component = Add<RecordingComponent>();
        component->label = label;
        component->priority = priority;
        component->log = log;
        return component;
    }
    // A model child with a pelvis.
    Units::UnitModel* AddModel() {
        auto* modelObject = Engine::GameObject::Create("Model");
        modelObject->transform()->SetParent(gameObject->transform(), false);
        auto* model = modelObject->AddComponent<Units::UnitModel>();
        auto* pelvis = Engine::GameObject::Create("Pelvis");
        pelvis->transform()->SetParent(modelObject->transform(), false);
        pelvis->transform()->SetLocalPosition(glm::vec3(0.0f, 0.9f, 0.0f));
        model->pelvisTransform = pelvis->transform();
        unit->unitModel = model;
        return model;
    }
    // A child transform for the unit's rotation (the kinds' rotationTransform).
    Engine::Transform* AddChild(const std::string& name) {
        auto* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(gameObject->transform(), false);
        return child->transform();
    }
    // Wakes the unit (the model sorts its components).
    T* Finish() {
        gameObject->SetActive(true);
        return unit;
    }
    // Wakes it and runs the spawn protocol.
    T* Spawn(bool showUi = true) {
        Finish();
        unit->InitializeRuntimeComponents();
        unit->Initialize(nullptr);
        unit->UnitSpawned(showUi);
        return unit;
    }

    Engine::GameObject* gameObject = nullptr;
    T* unit = nullptr;
};

// A level the scene's level manager runs, whose player character is the
// one given (none: it has none yet).
inline Level::Level* MakeCurrentLevel(Units::MainCharacter* character = nullptr) {
    auto* level = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
    level->currentCharacter = character;
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level);
    return level;
}

}  // namespace Testing

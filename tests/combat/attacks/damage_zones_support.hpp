/*
 * Gives both damage zone tests a world where time moves in counted steps and each hit is recorded
 * with its frame. Unit spawns a unit whose hits go into two maps under its name, Step advances the
 * frame count and then the world, and tests compare the recorded frames with the expected waits. A
 * camera field that can be switched between seeing and not seeing the zones stands in for the
 * level's own. The handlers write into the fixture, so they have to be dropped before the maps are
 * cleared or the objects torn down.
 */
#pragma once
// Damage zones built by code, targets that record what they take, and the
// level's camera field with a view the test switches, for stepping zones at
// 1/64 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/time/time.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

// The level's camera field made to see every object or none: a camera
// looking straight down at the zones' area with a box that spans the world,
// or far away; a change of view is tested at once, as the field's next
// frame would.
class CameraField {
public:
    CameraField() {
        auto* cameraObject = Engine::GameObject::Create("FieldCamera");
        cameraObject->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->fieldOfView = 90;
        field = Engine::GameObject::Create("OcclusionField")->AddComponent<Level::OcclusionField>();
        field->gameCamera = camera;
        field->sizeCoefficient = glm::vec2(kSpan);
        // Comes last, as Look initializes the field, which needs its camera and size by then.
        Look(true);
    }
    void SetVisible(bool visible) {
        Look(visible);
        // Both passes are run by hand, so the zones learn of the change before this call returns
        // and no frame is counted.
        field->LateUpdate();
        field->Update();
    }
    bool IsEmpty() const { return field->RegisteredCount() == 0; }

private:
    void Look(bool visible) {
        camera->transform()->SetPosition(visible ? glm::vec3(0, 10, 0) : glm::vec3(kFar, 10, kFar));
        // Initialized again after each move, so that the field works from the camera's new place.
        field->Initialize();
    }
    static constexpr float kSpan = 1e4f;
    // Must stay far larger than the reach kSpan gives the box, or the moved camera would still see
    // the zones at the origin.
    static constexpr float kFar = 1e8f;
    Engine::Camera* camera;
    Level::OcclusionField* field;
};

// Pushed and maybe damaged, without being a unit (a barrel).
class PropTarget : public Engine::Behaviour, public Units::IPushable {
public:
    glm::vec3 Position() const override { return transform()->position(); }
    void Push(const glm::vec3& force, Engine::ForceMode) override { pushes.push_back(force); }
    void ExplosionPush(const glm::vec3&, float, float, float, Engine::ForceMode) override {}
    std::vector<glm::vec3> pushes;
};

// A damageable that refuses every hit.
class RefusingTarget : public Engine::Behaviour, public Units::IDamageable {
public:
    bool TryDealDamage(const Units::DamageableInfo&) override {
        // Counted before the refusal, so a test can tell a refused hit from one never tried.
        ++attempts;
        return false;
    }
    bool CanReceiveDamage() const override { return false; }
    glm::vec3 Forward() const override { return transform()->forward(); }
    int attempts = 0;
};

class ZoneFixture : public PlatformTest {
public:
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        // Bodies stay where a test puts them, so only the test moves them in or out of a zone.
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        Core::UpdateManager::Instance();
        field = std::make_unique<CameraField>();
    }
    void TearDown() override {
        // The handlers go first, while the units and the maps they write to still exist. The field
        // goes last: CameraField has no destructor of its own, so its pointers to destroyed
        // objects are not followed.
        subscriptions.clear();
        PlatformTest::TearDown();
        field.reset();
    }

    Units::Enemy* Unit(const std::string& name, const glm::vec3& position,
                       Units::UnitType type = Units::UnitType::Player) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = type;
        builder.unit->unitKey = name;
        builder.gameObject->transform()->SetPosition(position);
        // Enough to outlast the hits of a test, so no death interrupts the rhythm being measured.
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 100000;
        builder.Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        Units::Enemy* unit = builder.Spawn();
        // References into a std::map stay valid while other names are added, but not after
        // clear(), so drop the subscriptions before clearing.
        auto& hits = hitsOf[name];
        auto& frames = hitFramesOf[name];
        subscriptions.push_back(unit->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
            [this, &hits, &frames](const Units::DamageableInfo& info) {
                hits.push_back(info);
                frames.push_back(frame);
            }));
        return unit;
    }
    // Has no rigidbody: an overlap finds it, but a trigger needs the one that MovingProp adds.
    static PropTarget* Prop(const glm::vec3& position) {
        auto* object = Engine::GameObject::Create("Prop");
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
        return object->AddComponent<PropTarget>();
    }
    // Frames of 1/64 s, counted.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a hit in the first frame is recorded as 1.
            ++frame;
            StepFrames(1, kStep);
        }
    }
    // A name not seen before gets an empty list and so counts 0.
    int HitCount(const std::string& name) { return static_cast<int>(hitsOf[name].size()); }

    std::unique_ptr<CameraField> field;
    int frame = 0;
    std::map<std::string, std::vector<Units::DamageableInfo>> hitsOf;
    std::map<std::string, std::vector<int>> hitFramesOf;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Testing

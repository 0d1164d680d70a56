#pragma once
// Zones built by code at 1/64 s frames: a zone with its trigger component
// on a sphere trigger, units moved in and out, and the animator of the
// zone fixtures (State, Action, ActionTrigger, Stumble, None).
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "combat/attacks/damage_zones_support.hpp"
#include "level_objects/zones/zone.hpp"
#include "level_objects/zones/zone_components.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {

class ZonesFixture : public ZoneFixture {
public:
    static constexpr glm::vec3 kFar{50.0f, 0.0f, 0.0f};

    void SetUp() override {
        ZoneFixture::SetUp();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_zones");
        controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("ZoneAnimator");
        ASSERT_NE(controller, nullptr);
    }

    Engine::Animator* MakeAnimator(const std::string& name) {
        auto* animator = Engine::GameObject::Create(name)->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    // A sphere trigger of radius 2 at the origin with its tracker.
    static FyrnCommon::Colliders::TriggerEventsTracker* Trigger(const std::string& name, const glm::vec3& at = {}) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->radius = 2.0f;
        sphere->isTrigger = true;
        return object->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    }

    // An inactive zone object; Add puts components on it, Wake activates it.
    struct ZoneBuilder {
        Engine::GameObject* object = nullptr;
        LevelObjects::Zone* zone = nullptr;
        template <class C>
        C* Add() {
            C* c = object->AddComponent<C>();
            zone->unitComponents.emplace_back(c);
            return c;
        }
        LevelObjects::Zone* Wake() {
            object->SetActive(true);
            return zone;
        }
    };
    static ZoneBuilder MakeZone(const std::string& name = "Trap") {
        ZoneBuilder b;
        b.object = Engine::GameObject::Create(name);
        b.object->SetActive(false);
        b.zone = b.object->AddComponent<LevelObjects::Zone>();
        return b;
    }

    Engine::AnimatorController* controller = nullptr;
};

}  // namespace Testing

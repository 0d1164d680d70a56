#pragma once
// ColliderSpawnerConfig: the settings of the collider spawner (a settings
// asset, settings/ColliderSpawnerConfig.json): the templates it takes pooled
// copies of, three plain colliders and three trigger trackers, one of each
// shape. Each field is read through the property of its name with a capital
// first letter.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Engine {
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
}  // namespace Engine

namespace Colliders::TriggerEventsTrackers {
class BoxTriggerEventsTracker;
class SphereTriggerEventTracker;
class CapsuleTriggerEventTracker;
}  // namespace Colliders::TriggerEventsTrackers

namespace Combat {

class ColliderSpawnerConfig : public Engine::SettingsAsset {
public:
    Engine::Ref<Engine::BoxCollider> defaultBoxColliderTemplate;
    Engine::Ref<Engine::SphereCollider> defaultSphereColliderTemplate;
    Engine::Ref<Engine::CapsuleCollider> defaultCapsuleColliderTemplate;
    Engine::Ref<Colliders::TriggerEventsTrackers::BoxTriggerEventsTracker> boxTriggerEventsTrackerTemplate;
    Engine::Ref<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker> sphereTriggerEventTrackerTemplate;
    Engine::Ref<Colliders::TriggerEventsTrackers::CapsuleTriggerEventTracker> capsuleTriggerEventTrackerTemplate;

    Engine::BoxCollider* DefaultBoxColliderTemplate() const { return defaultBoxColliderTemplate.Get(); }
    Engine::SphereCollider* DefaultSphereColliderTemplate() const { return defaultSphereColliderTemplate.Get(); }
    Engine::CapsuleCollider* DefaultCapsuleColliderTemplate() const { return defaultCapsuleColliderTemplate.Get(); }
    Colliders::TriggerEventsTrackers::BoxTriggerEventsTracker* BoxTriggerEventsTrackerTemplate() const {
        return boxTriggerEventsTrackerTemplate.Get();
    }
    Colliders::TriggerEventsTrackers::SphereTriggerEventTracker* SphereTriggerEventTrackerTemplate() const {
        return sphereTriggerEventTrackerTemplate.Get();
    }
    Colliders::TriggerEventsTrackers::CapsuleTriggerEventTracker* CapsuleTriggerEventTrackerTemplate() const {
        return capsuleTriggerEventTrackerTemplate.Get();
    }

    BOOST_DESCRIBE_CLASS(ColliderSpawnerConfig, (),
                         (defaultBoxColliderTemplate, defaultSphereColliderTemplate, defaultCapsuleColliderTemplate,
                          boxTriggerEventsTrackerTemplate, sphereTriggerEventTrackerTemplate,
                          capsuleTriggerEventTrackerTemplate),
                         (), ())
};

}  // namespace Combat

// The wheel colliders on Bullet's raycast vehicle: the wheels below one
// dynamic rigidbody form its vehicle, built again whenever that set of
// wheels changes. Each step hands every wheel's settings to Bullet: its
// mount point in the body's centre-of-mass frame, its travel (the spring's
// rest at targetPosition of suspensionDistance, with the whole distance as
// travel), its spring and damper (Bullet's are per unit of the body's
// mass), its steering, its motor torque as a force at the rim and its brake
// torque as the rim's friction impulse of one step. After the step the
// wheel's speed comes back as revolutions per minute. The wheels' rays see
// neither the car's own body nor triggers.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/object/game_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine {

WheelCollider::~WheelCollider() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveWheel(*this);
}

void WheelCollider::OnEnable() { detail::PhysicsWorld::Get().AddWheel(*this); }

void WheelCollider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveWheel(*this);
}

namespace detail {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// A raycast vehicle caps each wheel's spring force; the wheels here are
// limited by their own springs only.
constexpr float kMaxSuspensionForce = 1e7f;
constexpr float kFrictionSlip = 2.0f;
constexpr float kRollInfluence = 0.1f;

// The closest solid hit of a ray that is neither the car's body nor a
// trigger.
class ChassisRaycaster final : public btVehicleRaycaster {
public:
    ChassisRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Callback final : btCollisionWorld::ClosestRayResultCallback {
            Callback(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
                : ClosestRayResultCallback(from, to), chassis(chassis) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (object == &chassis || !object->hasContactResponse()) return false;
                return ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject& chassis;
        } callback(from, to, chassis_);
        world_.rayTest(from, to, callback);
        if (!callback.hasHit()) return nullptr;
        result.m_hitPointInWorld = callback.m_hitPointWorld;
        result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
        result.m_distFraction = callback.m_closestHitFraction;
        return const_cast<btCollisionObject*>(callback.m_collisionObject);
    }

private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

// The wheel's mount in the body's centre-of-mass frame.
btVector3 MountOf(const BodyState& body, const WheelCollider& wheel) {
    const Transform& bodyTransform = *body.transform;
    const glm::quat inverse = glm::conjugate(bodyTransform.rotation());
    const glm::vec3 local = inverse * (wheel.transform()->position() - bodyTransform.position());
    return ToBt(local - body.centerOfMass);
}

}  // namespace

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    for (WheelCollider* w : wheels_)
        if (w == &wheel) return;
    wheels_.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    std::erase(wheels_, &wheel);
    for (auto& v : vehicles_) {
        std::erase(v->found, &wheel);
        for (WheelCollider*& w : v->wheels)
            if (w == &wheel) w = nullptr;  // built again at the next step
    }
}

void PhysicsWorld::DropVehicle(VehicleState& v) {
    if (v.vehicle) world_->removeAction(v.vehicle.get());
    v.vehicle.reset();
    v.raycaster.reset();
    v.wheels.clear();
}

void PhysicsWorld::DropVehiclesOf(const BodyState& body) {
    for (auto& v : vehicles_)
        if (v->body == &body) DropVehicle(*v);
    std::erase_if(vehicles_, [&body](const std::unique_ptr<VehicleState>& v) { return v->body == &body; });
}

void PhysicsWorld::SyncVehicles(float dt) {
    if (wheels_.empty() && vehicles_.empty()) return;
    for (auto& v : vehicles_) v->found.clear();
    for (WheelCollider* wheel : wheels_) {
        Rigidbody* rigidbody = wheel->attachedRigidbody();
        BodyState* body = rigidbody != nullptr ? rigidbody->State() : nullptr;
        if (body == nullptr || !body->inWorld || !body->Dynamic()) continue;
        VehicleState* vehicle = nullptr;
        for (auto& v : vehicles_)
            if (v->body == body && v->generation == body->generation) vehicle = v.get();
        if (vehicle == nullptr) {
            vehicles_.push_back(std::make_unique<VehicleState>());
            vehicle = vehicles_.back().get();
            vehicle->body = body;
            vehicle->generation = body->generation;
        }
        vehicle->found.push_back(wheel);
    }
    for (auto& v : vehicles_)
        if (v->found.empty()) DropVehicle(*v);
    std::erase_if(vehicles_, [](const std::unique_ptr<VehicleState>& v) { return v->found.empty(); });

    for (auto& owned : vehicles_) {
        VehicleState& v = *owned;
        btRigidBody& chassis = *v.body->body;
        if (!v.vehicle || v.wheels != v.found) {
            DropVehicle(v);
            v.raycaster = std::make_unique<ChassisRaycaster>(*world_, chassis);
            btRaycastVehicle::btVehicleTuning tuning;
            v.vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis, v.raycaster.get());
            v.vehicle->setCoordinateSystem(0, 1, 2);
            chassis.setActivationState(DISABLE_DEACTIVATION);
            for (WheelCollider* wheel : v.found)
                v.vehicle->addWheel(MountOf(*v.body, *wheel), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                    wheel->suspensionDistance, wheel->radius, tuning, false);
            v.wheels = v.found;
            world_->addAction(v.vehicle.get());
        }
        const float mass = std::max(v.body->owner->mass, 1e-6f);
        for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
            const WheelCollider& wheel = *v.wheels[static_cast<std::size_t>(i)];
            btWheelInfo& info = v.vehicle->getWheelInfo(i);
            const float radius = std::max(wheel.radius, 1e-3f);
            const float travel = std::max(wheel.suspensionDistance, 0.0f);
            info.m_chassisConnectionPointCS = MountOf(*v.body, wheel);
            info.m_wheelsRadius = radius;
            info.m_suspensionRestLength1 =
                travel * (1.0f - std::clamp(wheel.suspensionSpring.targetPosition, 0.0f, 1.0f));
            info.m_maxSuspensionTravelCm = travel * 100.0f;
            info.m_suspensionStiffness = wheel.suspensionSpring.spring / mass;
            info.m_wheelsDampingCompression = wheel.suspensionSpring.damper / mass;
            info.m_wheelsDampingRelaxation = wheel.suspensionSpring.damper / mass;
            info.m_maxSuspensionForce = kMaxSuspensionForce;
            info.m_frictionSlip = kFrictionSlip;
            info.m_rollInfluence = kRollInfluence;
            info.m_steering = glm::radians(wheel.steerAngle);
            info.m_engineForce = wheel.motorTorque / radius;
            info.m_brake = std::max(wheel.brakeTorque, 0.0f) / radius * dt;
        }
    }
}

void PhysicsWorld::ReadVehicles(float dt) {
    for (auto& owned : vehicles_) {
        VehicleState& v = *owned;
        if (!v.vehicle) continue;
        for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
            WheelCollider* wheel = v.wheels[static_cast<std::size_t>(i)];
            if (wheel == nullptr) continue;
            const btWheelInfo& info = v.vehicle->getWheelInfo(i);
            wheel->rpm = info.m_deltaRotation / dt / kTwoPi * 60.0f;
        }
    }
}

}  // namespace detail
}  // namespace Engine

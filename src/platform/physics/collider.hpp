#pragma once
// Colliders: the shapes of the physics world. A collider takes part while it
// is active and enabled: it is then in the world at its transform's pose and
// scale, as a static collider, or as part of the nearest enabled Rigidbody on
// its object or above it (its attached rigidbody).
//
// Fields are plain: changes made by code (sizes, centre, trigger flag) reach
// the world at the next physics step, or at Physics::SyncTransforms, like
// transforms moved by code. A trigger collider has no physical response and
// reports OnTriggerEnter/Stay/Exit; other colliders report OnCollision*
// when a dynamic rigidbody is involved (see physics.hpp for the rules).
//
// sharedMaterial: the surface's friction and bounciness
// (physic_material.hpp); none means the default material. It is read when
// two colliders start touching.
//
// Scale: a box scales per axis; a sphere's radius by the largest axis; a
// capsule's height by its axis and its radius by the larger of the other two.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physic_material.hpp"
#include "platform/serialization/reflection.hpp"

namespace Engine {

class Rigidbody;

namespace detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger = false;
    Ref<PhysicMaterial> sharedMaterial;

    ColliderShape shape() const { return shape_; }
    // The rigidbody this collider is part of, or null (static collider, or
    // not in the world).
    Rigidbody* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

    // Engine use: the collider's state in the world, or null when it is not in it.
    detail::ColliderState* State() const { return state_; }

protected:
    explicit Collider(ColliderShape shape) : shape_(shape) {}

private:
    friend class detail::PhysicsWorld;
    ColliderShape shape_;
    detail::ColliderState* state_ = nullptr;

    BOOST_DESCRIBE_CLASS(Collider, (), (isTrigger, sharedMaterial), (), ())
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Box) {}

    glm::vec3 center{0.0f};  // in the object's local space
    glm::vec3 size{1.0f};    // full edge lengths, local space

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (center, size), (), ())
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (center, radius), (), ())
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than 2 * radius
    int direction = 1;    // the axis: 0 X, 1 Y, 2 Z

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (center, radius, height, direction), (), ())
};

// A collider of triangles in the object's local space (three indices per
// triangle). A convex mesh collider uses the convex hull of the vertices; a
// mesh collider on a rigidbody is always treated as convex. The geometry is
// read when the collider enters the world and by SetMesh; edit it through
// SetMesh, not in place.
class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(ColliderShape::Mesh) {}

    bool convex = false;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles);
    // Engine use: grows with every SetMesh.
    std::uint32_t MeshVersion() const { return meshVersion_; }

private:
    std::uint32_t meshVersion_ = 0;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (convex, vertices, triangles), (), ())
};

}  // namespace Engine

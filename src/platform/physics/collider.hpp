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
//
// Read from content, a collider whose centre, size, radius, height or own
// mesh vertex is not finite or exceeds WorldLimits::kMaxLength (10 km) in
// magnitude is a content error (CheckContent).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physic_material.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/mesh.hpp"

namespace Engine {

class Rigidbody;

namespace detail {
struct ColliderState;
class MeshShapeData;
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

    // The point of the collider's shape nearest to `position` (world
    // space), or `position` itself when it lies inside. Spheres, boxes,
    // capsules and convex mesh colliders (a mesh collider on a rigidbody is
    // convex too) are answered from the fields and the transform's current
    // pose and scale, whether or not the collider is in the world. A
    // concave mesh collider has no answer: one error line and `position`
    // itself, as the engine does. A mesh without vertices gives `position`.
    // No allocation, except when a mesh's hull is first built (once per
    // shared mesh, or per SetMesh of the own lists).
    glm::vec3 ClosestPoint(const glm::vec3& position) const;
    // The world box around the collider's shape, from its fields and the
    // transform's current pose and scale, whether or not it is in the world
    // (a capsule's box is that of the box around it; a mesh without
    // vertices gives an empty box at the transform's position).
    Bounds bounds() const;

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

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (center, size), (), ())
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Sphere) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (center, radius), (), ())
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than 2 * radius
    int direction = 1;    // the axis: 0 X, 1 Y, 2 Z

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (center, radius, height, direction), (), ())
};

// A collider of triangles in the object's local space (three indices per
// triangle). A convex mesh collider uses the convex hull of the vertices; a
// mesh collider on a rigidbody is always treated as convex.
//
// The geometry is `sharedMesh` once it is set (its vertices and every
// sub-mesh's triangles; none after the mesh is destroyed), else the
// collider's own `vertices` and `triangles`. A shared mesh is not copied: its hull (or, for a concave
// static collider, its triangle tree) is built once per mesh, the first
// time a collider uses it, and every collider of that mesh uses the same
// data. Build a mesh before giving it to colliders; an edit in place that
// keeps the vertex and index counts is not seen (give a new mesh instead).
// The own lists are read when the collider enters the world and after
// SetMesh; edit them through SetMesh, not in place. A change of sharedMesh
// reaches the world at the next step, like the other fields.
class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(ColliderShape::Mesh) {}
    ~MeshCollider() override;

    bool convex = false;
    Ref<Mesh> sharedMesh;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    std::string CheckContent() const;

    // The collider's own lists; it drops its shared mesh.
    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles);
    // Engine use: grows with every SetMesh.
    std::uint32_t MeshVersion() const { return meshVersion_; }
    // Engine use: the geometry's data, with its hull or its triangles built
    // (mesh_shape_data.hpp); never null.
    std::shared_ptr<detail::MeshShapeData> HullData() const;
    std::shared_ptr<detail::MeshShapeData> TriangleData() const;
    // Tests: hulls and triangle trees built so far, for all geometries.
    static std::uint64_t GeometryBuildCount();

private:
    std::shared_ptr<detail::MeshShapeData> Data() const;
    const std::vector<glm::vec3>& GeometryVertices() const;

    std::uint32_t meshVersion_ = 0;
    // The data of the geometry last read, and what it was read from.
    mutable std::shared_ptr<detail::MeshShapeData> data_;
    mutable int dataMeshId_ = 0;  // the shared mesh's instance id; 0 the own lists, -1 a destroyed mesh
    mutable std::uint32_t dataVersion_ = 0;
    mutable bool concaveReported_ = false;

    friend class Collider;
    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (convex, sharedMesh, vertices, triangles), (), ())
};

}  // namespace Engine

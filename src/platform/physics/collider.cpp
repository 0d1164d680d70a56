/*
 * Ties colliders to the physics world and hands out the shape data of mesh colliders. OnEnable
 * adds a collider to the world; OnDisable and the destructor take it out. For meshes, Data picks
 * or renews one cached MeshShapeData, and HullData and TriangleData build on it what the caller
 * needs. The CheckContent methods share one length test and return an empty string when the fields
 * pass.
 */
#include "platform/physics/collider.hpp"

#include <initializer_list>
#include <utility>

#include "platform/object/game_object.hpp"
#include "platform/physics/mesh_shape_data.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/util/world_limits.hpp"

namespace Engine {

// Existing is asked instead of Get so that destroying a collider does not bring a world into
// being. A null state_ means the collider is not in the world and there is nothing to remove.
Collider::~Collider() {
    if (state_ != nullptr)
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_ == nullptr) return nullptr;
    // The flush may change state_ or its body, so both are tested again below before they are
    // read.
    if (auto* world = detail::PhysicsWorld::Existing()) world->FlushIfDirty();
    if (state_ == nullptr || state_->body == nullptr) return nullptr;
    return state_->body->owner;
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    sharedMesh.Reset();
    // The sizes alone would not show a change from one triangle to another, as both have 3
    // vertices and 3 indices. The version makes Data drop the old data.
    ++meshVersion_;
}

std::shared_ptr<detail::MeshShapeData> MeshCollider::Data() const {
    if (sharedMesh.IsSet()) {
        const Mesh* mesh = sharedMesh.Get();
        const int id = mesh != nullptr ? mesh->GetInstanceID() : -1;
        // The cache holds only while the same mesh is set and its counts still match. A destroyed
        // mesh has id -1 and no counts to compare, so its empty data is kept.
        if (data_ && dataMeshId_ == id &&
            (mesh == nullptr || data_->Matches(mesh->vertices.size(), detail::MeshIndexCount(*mesh))))
            return data_;
        // A destroyed mesh leaves no geometry.
        data_ = mesh != nullptr ? detail::SharedMeshShapeData(*mesh) : std::make_shared<detail::MeshShapeData>(0, 0);
        dataMeshId_ = id;
        return data_;
    }
    // Id 0 marks data made from the own lists, so switching from a shared mesh back to them renews
    // the data even when the counts agree.
    if (!data_ || dataMeshId_ != 0 || dataVersion_ != meshVersion_ ||
        !data_->Matches(vertices.size(), triangles.size())) {
        data_ = std::make_shared<detail::MeshShapeData>(vertices.size(), triangles.size());
        dataMeshId_ = 0;
        dataVersion_ = meshVersion_;
    }
    return data_;
}

const std::vector<glm::vec3>& MeshCollider::GeometryVertices() const {
    static const std::vector<glm::vec3> none;
    if (!sharedMesh.IsSet()) return vertices;
    const Mesh* mesh = sharedMesh.Get();
    return mesh != nullptr ? mesh->vertices : none;
}

std::shared_ptr<detail::MeshShapeData> MeshCollider::HullData() const {
    // Data must come first: it may swap in fresh, unbuilt data, and the hull is then built from
    // the same geometry.
    std::shared_ptr<detail::MeshShapeData> data = Data();
    data->BuildHull(GeometryVertices());
    return data;
}

std::shared_ptr<detail::MeshShapeData> MeshCollider::TriangleData() const {
    std::shared_ptr<detail::MeshShapeData> data = Data();
    // Returning here spares the owner's name, which only a build needs.
    if (data->TrianglesBuilt()) return data;
    const std::string owner = gameObject() != nullptr ? gameObject()->name() : name();
    if (!sharedMesh.IsSet())
        data->BuildTriangles(vertices, triangles, owner);
    else if (const Mesh* mesh = sharedMesh.Get())
        data->BuildTriangles(mesh->vertices, mesh->triangles(), owner);
    else
        data->BuildTriangles({}, {}, owner);
    return data;
}

std::uint64_t MeshCollider::GeometryBuildCount() { return detail::MeshShapeData::BuildCount(); }

namespace {

// "" when every number is finite and within the world's lengths, else the
// content error naming the first field that is not.
std::string CheckLengths(std::initializer_list<std::pair<const char*, glm::vec3>> vectors,
                         std::initializer_list<std::pair<const char*, float>> numbers) {
    constexpr float kMax = WorldLimits::kMaxLength;
    const std::string bound = " must be finite and at most 10000 in magnitude";
    // Vectors are tested before numbers, and the first failing field ends the search, so one
    // message names one field.
    for (const auto& [name, value] : vectors)
        if (!WorldLimits::IsFiniteWithin(value, kMax)) return std::string("the collider's ") + name + bound;
    for (const auto& [name, value] : numbers)
        if (!WorldLimits::IsFiniteWithin(value, kMax)) return std::string("the collider's ") + name + bound;
    return {};
}

}  // namespace

std::string BoxCollider::CheckContent() const { return CheckLengths({{"center", center}, {"size", size}}, {}); }

std::string SphereCollider::CheckContent() const { return CheckLengths({{"center", center}}, {{"radius", radius}}); }

std::string CapsuleCollider::CheckContent() const {
    return CheckLengths({{"center", center}}, {{"radius", radius}, {"height", height}});
}

std::string MeshCollider::CheckContent() const {
    for (const glm::vec3& vertex : vertices)
        if (!WorldLimits::IsFiniteWithin(vertex, WorldLimits::kMaxLength))
            return "the collider's vertices must be finite and at most 10000 in magnitude";
    return {};
}

}  // namespace Engine

#include "platform/physics/collider.hpp"

#include "platform/physics/physics_world.hpp"

namespace Engine {

Collider::~Collider() {
    if (state_ != nullptr)
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_ == nullptr) return nullptr;
    if (auto* world = detail::PhysicsWorld::Existing()) world->FlushIfDirty();
    if (state_ == nullptr || state_->body == nullptr) return nullptr;
    return state_->body->owner;
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveCollider(*this);
}

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++meshVersion_;
}

}  // namespace Engine

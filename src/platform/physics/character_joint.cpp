/*
 * Ties a joint to the physics world while its behaviour is enabled: enabling goes through Get,
 * while disabling and destruction ask Existing and skip a null world.
 */
#include "platform/physics/character_joint.hpp"

#include "platform/physics/physics_world.hpp"

namespace Engine {

CharacterJoint::~CharacterJoint() {
    if (state_ != nullptr)
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveJoint(*this);
}

bool CharacterJoint::IsActing() const { return state_ != nullptr && state_->inWorld; }

void CharacterJoint::OnEnable() { detail::PhysicsWorld::Get().AddJoint(*this); }

void CharacterJoint::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveJoint(*this);
}

}  // namespace Engine

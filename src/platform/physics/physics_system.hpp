#pragma once
// Engine-internal: the physics world's place in the platform, without Bullet.
namespace Engine::detail::PhysicsSystem {

// Hooks the physics step into the frame driver's fixed step.
void Install();
// Drops the world with every setting (objects must be gone already).
void Destroy();

}  // namespace Engine::detail::PhysicsSystem

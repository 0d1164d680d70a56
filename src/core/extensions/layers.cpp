/*
 * Turns fixed layer names into layer numbers through the engine's table, with nothing cached
 * between calls, so each string here must match its table entry letter for letter.
 */
#include "core/extensions/layers.hpp"

#include "platform/object/layer_mask.hpp"

namespace Helper {

using Engine::LayerMask;

int Layers::DefaultLayer() { return LayerMask::NameToLayer("Default"); }
int Layers::BulletLayer() { return LayerMask::NameToLayer("Bullet"); }
int Layers::EnemyLayer() { return LayerMask::NameToLayer("Enemy"); }
int Layers::OcclusionObjectLayer() { return LayerMask::NameToLayer("OcclusionObject"); }
// Looks up the same name as BulletLayer, so both give the same number; EnemyBullet asks for a
// separate name.
int Layers::Bullet() { return LayerMask::NameToLayer("Bullet"); }
int Layers::EnemyBullet() { return LayerMask::NameToLayer("EnemyBullet"); }
int Layers::Weapon() { return LayerMask::NameToLayer("Weapon"); }
int Layers::GroundObjectLayer() { return LayerMask::NameToLayer("GroundObejct"); }
int Layers::BlackoutLayer() { return LayerMask::NameToLayer("Blackout"); }
int Layers::ShowSilhouetteBehindLayer() { return LayerMask::NameToLayer("ShowSilhouetteBehind"); }
int Layers::OnlyPlayerCollisionLayer() { return LayerMask::NameToLayer("OnlyPlayerCollision"); }
int Layers::Player() { return LayerMask::NameToLayer("Player"); }

}  // namespace Helper

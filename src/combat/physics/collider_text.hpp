#pragma once
// The text form of a collider in the log: its object's name (printable) and
// its type's full name, "Crate (Engine.MeshCollider)"; "" for none.
#include <string>

namespace Engine {
class Collider;
}  // namespace Engine

namespace Combat {

std::string ColliderText(const Engine::Collider* collider);

}  // namespace Combat

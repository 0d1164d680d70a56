#pragma once
// DeathPointerController: the way back to the player's lost backpack. This
// is the part a running level and the map scene call after they opened
// the death pointer window: TryShowPointer, which records each request
// (with the window's centre object) for the world map's pointers to
// answer. The record is cleared with the static state.
#include <string>

namespace Engine {
class Transform;
}

namespace WorldMap {

class DeathPointerController {
public:
    static void TryShowPointer(Engine::Transform* centerObject);
    // The requests since the last reset, and the name of the last one's
    // centre object (empty when it had none).
    static int ShowRequestsCount();
    static const std::string& LastCenterObjectName();
};

}  // namespace WorldMap

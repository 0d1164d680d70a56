#pragma once
// What the autoplayer reads off the screen: where the main camera draws a
// point of the world (screen pixels from the lower left, as the pointer
// takes them), whether that is inside the screen, and the next corner of
// the navigation mesh's path toward a point, to steer the stick by. It
// asks the game nothing else.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Units {
class Enemy;
}

namespace Game {

// The screen point of `world`; none without a main camera or behind it.
std::optional<glm::vec2> OnScreen(const glm::vec3& world);
bool IsInView(const glm::vec3& world);
// The first corner of the mesh's path from `from` to `to` that lies more
// than a step away; `to` itself when the mesh gives no path.
glm::vec3 NextCorner(const glm::vec3& from, const glm::vec3& to);
// The screen direction from the drawn `from` to the drawn `to` (zero when
// either is not drawn).
glm::vec2 ScreenDirection(const glm::vec3& from, const glm::vec3& to);
// The living zombie nearest to `from` among those the screen shows; none.
Units::Enemy* NearestZombieInView(const glm::vec3& from);

}  // namespace Game

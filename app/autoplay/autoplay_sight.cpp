/*
 * Tells the autoplayer what the camera shows and where to steer, from the main camera, the
 * navigation mesh and the living enemies. World points go through OnScreen; a point it cannot
 * place counts as out of view and yields no direction.
 */
#include "app/autoplay/autoplay_sight.hpp"

#include <array>

#include "app/units_scenario_setup.hpp"
#include "platform/device/screen.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_path.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "units/enemy.hpp"

namespace Game {
namespace {

// A corner nearer than this is the one the player stands on.
constexpr float kCornerReach = 0.3f;

}  // namespace

std::optional<glm::vec2> OnScreen(const glm::vec3& world) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    // A depth of zero or less is behind the camera or in its plane, where x and y would mislead.
    if (point.z <= 0.0f) return std::nullopt;
    return glm::vec2(point.x, point.y);
}

bool IsInView(const glm::vec3& world) {
    const std::optional<glm::vec2> point = OnScreen(world);
    return point && point->x >= 0.0f && point->y >= 0.0f && point->x <= static_cast<float>(Engine::Screen::width()) &&
           point->y <= static_cast<float>(Engine::Screen::height());
}

glm::vec3 NextCorner(const glm::vec3& from, const glm::vec3& to) {
    Engine::NavMeshPath path;
    // Without a path the target itself is the next corner, so the player heads straight for it.
    if (!Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::AllAreas, path)) return to;
    std::array<glm::vec3, Engine::NavMeshPath::kMaxCorners> corners{};
    const int count = path.GetCornersNonAlloc(corners);
    // Corners 0, 0.2 and 1.5 away give the third; steering at the nearer ones would give next to
    // no direction.
    for (int i = 0; i < count; ++i)
        if (FlatDistance(corners[static_cast<std::size_t>(i)], from) > kCornerReach)
            return corners[static_cast<std::size_t>(i)];
    return to;
}

glm::vec2 ScreenDirection(const glm::vec3& from, const glm::vec3& to) {
    const std::optional<glm::vec2> a = OnScreen(from);
    const std::optional<glm::vec2> b = OnScreen(to);
    if (!a || !b) return glm::vec2(0.0f);
    // In pixels and not normalised: from (100, 200) to (130, 240) gives (30, 40).
    return *b - *a;
}

Units::Enemy* NearestZombieInView(const glm::vec3& from) {
    Units::Enemy* nearest = nullptr;
    float distance = 0.0f;
    for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>()) {
        if (!enemy->IsAlive || !enemy->gameObject()->activeInHierarchy() || !IsInView(enemy->Position())) continue;
        const float d = FlatDistance(enemy->Position(), from);
        // The null test lets the first candidate in although distance starts at 0; on a tie the
        // earlier one stays.
        if (nearest == nullptr || d < distance) {
            nearest = enemy;
            distance = d;
        }
    }
    return nearest;
}

}  // namespace Game

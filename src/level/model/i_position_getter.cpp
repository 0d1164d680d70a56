/*
 * Picks random spawn positions around configured points, either on a flat disc or inside a
 * rectangle in the point's local space. RegenerateSeed draws which entry to use, and
 * TryGetPosition keeps that entry until the next draw or until the index no longer fits the list.
 * When it returns false, position and rotation are left untouched.
 */
#include "level/model/i_position_getter.hpp"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/object/transform.hpp"
#include "platform/util/random.hpp"

namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters {
namespace {

// Gives -1 for an empty list, which TryGetPosition turns into false. Callers index with the result
// unchecked, so Range must exclude its upper bound.
int DrawIndex(std::size_t count) {
    if (count == 0) return -1;
    return Engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace

void RandomPointSpherePositionGetter::RegenerateSeed() { currentIndex = DrawIndex(links.size()); }

bool RandomPointSpherePositionGetter::TryGetPosition(glm::vec3& position, glm::quat& rotation) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(links.size())) RegenerateSeed();
    if (currentIndex < 0) return false;
    const Engine::Transform* point = links[static_cast<std::size_t>(currentIndex)].Point();
    if (point == nullptr) return false;
    // Uniform in the unit disc: the square root of a uniform radius.
    const float angle = Engine::Random::Range(0.0f, glm::two_pi<float>());
    // A draw of 0.25 gives length 0.5; with a radius of 4 the position lies 2 from the point.
    const float length = std::sqrt(Engine::Random::value());
    const float radius = spawnRange.RandomValue(false);
    position =
        point->position() + glm::vec3(std::cos(angle) * length * radius, 0.0f, std::sin(angle) * length * radius);
    rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return true;
}

// The drawn index is not copied, so the clone does not inherit the current choice of entry.
std::shared_ptr<IPositionGetter> RandomPointSpherePositionGetter::Clone() const {
    auto copy = std::make_shared<RandomPointSpherePositionGetter>();
    copy->links = links;
    copy->spawnRange = spawnRange;
    return copy;
}

void RandomSquarePositionGetter::RegenerateSeed() { currentIndex = DrawIndex(infos.size()); }

bool RandomSquarePositionGetter::TryGetPosition(glm::vec3& position, glm::quat& rotation) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(infos.size())) RegenerateSeed();
    if (currentIndex < 0) return false;
    const SquarePositionGetterInfo& info = infos[static_cast<std::size_t>(currentIndex)];
    const Engine::Transform* point = info.link.Point();
    if (point == nullptr) return false;
    const float x = Engine::Random::Range(0.0f, info.size.x / 2.0f);
    const float z = Engine::Random::Range(0.0f, info.size.y / 2.0f);
    // The offset follows the point's own rotation and scale, though the returned rotation is
    // identity.
    position = point->TransformPoint(glm::vec3(x, 0.0f, z));
    rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return true;
}

std::shared_ptr<IPositionGetter> RandomSquarePositionGetter::Clone() const {
    auto copy = std::make_shared<RandomSquarePositionGetter>();
    copy->infos = infos;
    return copy;
}

}  // namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters

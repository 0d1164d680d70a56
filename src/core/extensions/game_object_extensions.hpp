#pragma once
// The game's scene-object helpers: layers, transforms and searches over
// lists of objects.
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <string_view>
#include <vector>

#include "core/extensions/none.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"

namespace Helper::Extensions {

// 31 for an empty or negative mask, else the index of its highest set bit.
int ToLayer(Engine::LayerMask mask);

// Sets the target's layer when there is no predicate or it accepts the
// target; with isChangeChildrens, also every active object below it that the
// predicate accepts (each on its own, without a pass over its children).
void ChangeLayer(Engine::GameObject* target, int newLayer, bool isChangeChildrens = false,
                 const std::function<bool(Engine::GameObject&)>& predicate = {});

// Copies the source's world position, world rotation and local scale.
void CopyFrom(Engine::Transform* transform, const Engine::Transform* source);

// The first element that passes, and whether there is one that is not none.
// A miss gives the default value and false, for plain values too (a zero
// that passes is found; no match is not).
template <class T, class Predicate>
bool TryFind(const std::vector<T>& list, Predicate predicate, T& result) {
    result = T{};
    for (const T& element : list) {
        if (predicate(element)) {
            result = element;
            return !FyrnCommon::Extensions::detail::IsNone(result);
        }
    }
    return false;
}

// The element nearest to `position` in 3D, its position taken by
// getPosition (by default its transform's world position). None elements
// are skipped; on equal distances the earlier one wins; none for an empty
// list. Elements are component or object pointers or Refs.
template <class T, class GetPosition>
T FindClosest(const std::vector<T>& list, const glm::vec3& position, GetPosition getPosition) {
    T closest{};
    float best = std::numeric_limits<float>::infinity();
    for (const T& element : list) {
        if (FyrnCommon::Extensions::detail::IsNone(element)) continue;
        const glm::vec3 delta = glm::vec3(getPosition(element)) - position;
        const float distance = glm::dot(delta, delta);
        if (distance < best) {
            best = distance;
            closest = element;
        }
    }
    return closest;
}
template <class T>
T FindClosest(const std::vector<T>& list, const glm::vec3& position) {
    return FindClosest(list, position, [](const T& element) { return element->transform()->position(); });
}

// A component of the asked type on the object of the collider's attached
// rigidbody, or on the collider's own object when it has none (that object
// only, not its parents). The collider type offers attachedRigidbody().
template <class T, class Collider>
bool TryGetComponentInRoot(const Collider* collider, T*& component) {
    component = nullptr;
    if (collider == nullptr) return false;
    const auto* body = collider->attachedRigidbody();
    Engine::GameObject* owner = body != nullptr ? body->gameObject() : collider->gameObject();
    if (owner != nullptr) component = owner->template GetComponent<T>();
    return component != nullptr;
}

// An authoring aid: at run time there are no templates to find.
template <class T>
std::vector<T*> FindTemplatesByType(std::string_view /*path*/) {
    return {};
}

}  // namespace Helper::Extensions

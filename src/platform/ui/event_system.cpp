#include "platform/ui/event_system.hpp"

#include <algorithm>
#include <array>

#include "platform/device/screen.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {
namespace {

// The canvases above an object: the nearest, the one whose sorting order
// applies, the root; none when an object has no canvas or one is disabled.
struct CanvasChain {
    const Canvas* sorting = nullptr;
    const Canvas* root = nullptr;
};

bool FindCanvases(const GameObject& object, CanvasChain& chain) {
    bool sortingFound = false;
    for (const GameObject* go = &object; go != nullptr; go = go->Parent()) {
        const Canvas* canvas = go->GetComponent<Canvas>();
        if (canvas == nullptr) continue;
        if (!canvas->enabled()) return false;
        if (!sortingFound) {
            chain.sorting = canvas;
            sortingFound = canvas->overrideSorting;
        }
        chain.root = canvas;
    }
    return chain.root != nullptr;
}

bool BlockedByGroups(const GameObject& object) {
    for (const GameObject* go = &object; go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (const auto& component : go->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            if (!group->blocksRaycasts) return true;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return false;
    }
    return false;
}

// The world point of a root canvas under a screen point.
glm::vec3 CanvasPoint(const Canvas& root, glm::vec2 screen) {
    const auto* rect = dynamic_cast<const RectTransform*>(root.transform());
    if (rect == nullptr) return glm::vec3(screen, 0.0f);
    std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
    glm::vec3 lowerLeft = corners[0];
    glm::vec3 upperRight = corners[2];
    glm::vec2 t(screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()));
    return glm::vec3(lowerLeft.x + t.x * (upperRight.x - lowerLeft.x), lowerLeft.y + t.y * (upperRight.y - lowerLeft.y),
                     lowerLeft.z);
}

}  // namespace

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    int order = 0;
    detail::VisitLoadedObjects([&](GameObject& go) {
        int depth = order++;
        if (!go.activeInHierarchy()) return false;
        Graphic* graphic = go.GetComponent<Graphic>();
        if (graphic == nullptr || !graphic->enabled() || !graphic->raycastTarget) return false;
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) return false;
        CanvasChain chain;
        if (!FindCanvases(go, chain) || BlockedByGroups(go)) return false;
        glm::vec3 local = rect->InverseTransformPoint(CanvasPoint(*chain.root, eventData.position));
        if (!rect->rect().Contains(glm::vec2(local))) return false;
        results.push_back({&go, graphic, chain.sorting->sortingOrder, depth, eventData.position});
        return false;
    });
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace Engine::UI

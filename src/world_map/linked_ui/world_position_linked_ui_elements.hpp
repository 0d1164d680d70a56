#pragma once
// WorldPositionLinkedUiElements: the scene singleton that keeps UI elements
// over points of the 3D world. Elements are taken from the object pool
// under the parent of their kind, kept in a draw order, and, after every
// frame (the EndOfFrame hook, while the manager is enabled), each shown
// element is moved over its target: the main camera's viewport point of
// the target's world position, times the canvas size, plus the element's
// offset. Hidden elements keep their last place.
//
// The draw order: the elements by SortingOrder, a new one after every
// element of a lower or equal order; under a parent the elements' sibling
// indices follow that order (an element of a higher order is drawn over),
// but for an element with a priority (>= 0), whose index is its priority.
//
// A target whose object was destroyed is dropped after the pass that finds
// it, and its elements go back to the pool. Removing an element returns it
// to the pool. The pass allocates nothing unless such a clean-up is due.
//
// The camera is the single camera controller's main camera, taken when the
// manager is created, and taken again when that camera is gone.
#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace WorldMap {

class WorldPositionLinkedUiElements : public FyrnCommon::Singleton::Singleton<WorldPositionLinkedUiElements> {
public:
    struct ElementInfo {
        Engine::Ref<BaseWorldPositionLinkedUiElement> element;
        glm::vec2 offset{0.0f};
    };

    Engine::Ref<Engine::UI::RectTransform> canvasRectTransform;
    Engine::Ref<Engine::Transform> healthBarsParent;
    glm::vec3 healthbarsOffset{0.0f, 1.0f, 0.0f};
    Engine::Ref<Engine::Transform> popUpsParent;
    glm::vec3 popUpsOffset{0.0f, -1.0f, 0.0f};
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;

    // Takes a copy of `elementTemplate` from the pool and keeps it over
    // `target`. False, with an error logged, when there is no target or the
    // pool gives no copy.
    template <class T>
    bool TryAddUiElement(Engine::Transform* target, const T* elementTemplate, T*& element,
                         std::optional<glm::vec2> offset = std::nullopt) {
        element = nullptr;
        BaseWorldPositionLinkedUiElement* made = SpawnElement(target, elementTemplate, offset);
        element = dynamic_cast<T*>(made);
        return element != nullptr;
    }
    // Moves `element` from `target` to `newTarget`, keeping its offset.
    void ReplaceUiElement(BaseWorldPositionLinkedUiElement* element, Engine::Transform* target,
                          Engine::Transform* newTarget);
    // Returns the element to the pool; false, changing nothing, when it was
    // not kept over that target.
    bool TryRemoveElement(Engine::Transform* target, BaseWorldPositionLinkedUiElement* element);

    // The placement pass (run after every frame).
    void PlaceElements();

    // The elements in draw order, and the number of targets kept.
    const std::vector<Engine::Ref<BaseWorldPositionLinkedUiElement>>& CreatedElements() const {
        return createdElements;
    }
    std::size_t TargetsCount() const { return linkedUiElements.size(); }
    static Engine::Camera* MainCamera() { return mainCamera.Get(); }

    BOOST_DESCRIBE_CLASS(WorldPositionLinkedUiElements, (), (),
                         (canvasRectTransform, healthBarsParent, healthbarsOffset, popUpsParent, popUpsOffset,
                          canvasScaler),
                         ())

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TargetElements {
        Engine::Ref<Engine::Transform> target;
        std::vector<ElementInfo> infos;
    };

    BaseWorldPositionLinkedUiElement* SpawnElement(Engine::Transform* target,
                                                   const BaseWorldPositionLinkedUiElement* elementTemplate,
                                                   std::optional<glm::vec2> offset);
    void AddElement(BaseWorldPositionLinkedUiElement* element, Engine::Transform* target,
                    std::optional<glm::vec2> offset);
    void PlaceSibling(std::size_t index);
    TargetElements* Find(const Engine::Transform* target);
    glm::vec2 CanvasPosition(const Engine::Camera& camera, const glm::vec3& world) const;
    void DropDestroyedTargets();
    static void TakeMainCamera();

    std::vector<Engine::Ref<BaseWorldPositionLinkedUiElement>> createdElements;
    std::vector<TargetElements> linkedUiElements;
    int hookId = 0;
    static inline Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace WorldMap

/*
 * Holds a unit's UI elements in one list ordered from bottom to top, and lays them out from that
 * list. Creating and removing only edit the list; positions and the canvas state follow in
 * Restack, which runs in LateUpdate and at once on SetEnableUi. Both ways of removing an element
 * end in the index overload, which alone erases entries.
 */
#include "behaviour/unit_object_ui.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"

namespace Behaviour {

void UnitObjectUi::SetEnableUi(bool isEnabled) {
    isUiEnabled = isEnabled;
    calls.push_back(isEnabled ? "enable ui" : "disable ui");
    Restack();
}

// An index outside the list gives null, and so does an entry whose element has been destroyed.
Units::UnitUiElement* UnitObjectUi::ElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
    return elements[static_cast<std::size_t>(index)].element.Get();
}

void UnitObjectUi::LateUpdate() {
    Restack();
    FaceCamera();
}

// Positions are element centres. With heights 20 and 10 and a TopYOffset of 4 on the lower one,
// the first sits at 10 and the second at 10 + 10 + 4 + 5 = 29, so its bottom edge is at 24, 4
// above the first one's top.
void UnitObjectUi::Restack() {
    bool anyShown = false;
    const Units::UnitUiElement* below = nullptr;
    glm::vec3 belowAt(0.0f);
    float belowHeight = 0.0f;
    for (const Element& entry : elements) {
        Units::UnitUiElement* element = entry.element.Get();
        if (element == nullptr || !element->gameObject()->activeSelf() || !element->IsShown()) continue;
        anyShown = true;
        // An element without a RectTransform counts as having no height but is still placed.
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(element->transform());
        const float height = rect != nullptr ? rect->rect().height : 0.0f;
        const glm::vec3 at = below != nullptr
                                 ? belowAt + glm::vec3(0.0f, belowHeight / 2 + below->TopYOffset() + height / 2, 0.0f)
                                 : glm::vec3(0.0f, height / 2, 0.0f);
        element->transform()->SetLocalPosition(at);
        below = element;
        belowAt = at;
        belowHeight = height;
    }
    if (Engine::UI::Canvas* shown = canvas.Get()) {
        const bool enable = isUiEnabled && anyShown;
        // The canvas is touched only when its state really changes, as this runs every frame.
        if (shown->enabled() != enable) shown->SetEnabled(enable);
    }
}

void UnitObjectUi::FaceCamera() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    Engine::Transform* turned = canvas ? canvas->transform() : transform();
    // Copies the camera's rotation instead of aiming at its position, so the holders of different
    // units stay parallel to each other.
    turned->SetRotation(camera->transform()->rotation());
}

void UnitObjectUi::DestroyAllElements(std::function<void()> onComplete) {
    // Goes from the top down; each call erases one entry, even one whose element is gone, so the
    // loop moves on.
    calls.push_back("destroy all elements");
    while (!elements.empty()) RemoveUnitUiElement(static_cast<int>(elements.size()) - 1);
    if (onComplete) onComplete();
}

// The controller is kept as a bare pointer and called on removal, so it has to live until then;
// null is allowed.
Units::UnitUiElement* UnitObjectUi::CreateUnitUiElement(const Units::UnitUiElement* elementTemplate,
                                                        Units::IUnitElementController* controller) {
    if (elementTemplate == nullptr) return nullptr;
    Engine::Transform* parent = startPoint ? static_cast<Engine::Transform*>(startPoint.Get()) : transform();
    Engine::GameObject* copy = Engine::ObjectPool::Spawn(elementTemplate->gameObject(), parent);
    auto* element = copy != nullptr ? copy->GetComponent<Units::UnitUiElement>() : nullptr;
    if (element == nullptr) return nullptr;
    auto at = elements.begin();
    while (at != elements.end() && !(at->element && at->element->Priority() > element->Priority())) ++at;
    elements.insert(at, {Engine::Ref<Units::UnitUiElement>(element), controller});
    calls.push_back("create " + copy->name());
    return element;
}

int UnitObjectUi::GetElementIndex(const Units::UnitUiElement* element) const {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].element.Get() == element && element != nullptr) return static_cast<int>(i);
    return -1;
}

// An element not in the list gives -1, which the index overload ignores.
void UnitObjectUi::RemoveUnitUiElement(Units::UnitUiElement* element) { RemoveUnitUiElement(GetElementIndex(element)); }

void UnitObjectUi::RemoveUnitUiElement(int index) {
    if (index < 0 || index >= static_cast<int>(elements.size())) return;
    // The entry is copied and erased before the controller is told, so a controller that calls
    // back in finds the element already gone from the list.
    Element removed = elements[static_cast<std::size_t>(index)];
    elements.erase(elements.begin() + index);
    calls.push_back("remove element");
    Units::UnitUiElement* element = removed.element.Get();
    if (element != nullptr && removed.controller != nullptr) removed.controller->ElementRemoved(element);
    // Checked again, as the controller's call may have destroyed the element.
    if (removed.element) Engine::ObjectPool::Despawn(removed.element->gameObject());
}

}  // namespace Behaviour

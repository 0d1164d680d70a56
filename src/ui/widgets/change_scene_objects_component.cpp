/*
 * Switches two groups of objects against each other, on a button click or on request.
 */
#include "ui/widgets/change_scene_objects_component.hpp"

#include "platform/ui/button.hpp"

namespace UI {

void ChangeSceneObjectsComponent::Awake() {
    if (shouldChangeOnButtonClick) {
        button = GetComponent<Engine::UI::Button>();
        if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &ChangeSceneObjectsComponent::ToggleObjects);
    }
    // A ChangeObjects call made before Awake has already set isImageSelected, and the default must
    // not overwrite its choice.
    if (!isImageSelected) ChangeObjects(isFirstObject);
}

void ChangeSceneObjectsComponent::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &ChangeSceneObjectsComponent::ToggleObjects);
}

void ChangeSceneObjectsComponent::ChangeObjects(bool useFirst) {
    for (const auto& object : firstObjects)
        if (Engine::GameObject* go = object.Get()) go->SetActive(useFirst);
    for (const auto& object : secondObjects)
        if (Engine::GameObject* go = object.Get()) go->SetActive(!useFirst);
    isImageSelected = true;
}

void ChangeSceneObjectsComponent::ChangeObjects() {
    // Only the first entry is asked for the current state. An empty group or an absent entry
    // counts as inactive, so the toggle then calls ChangeObjects(true).
    const Engine::GameObject* first = firstObjects.empty() ? nullptr : firstObjects.front().Get();
    ChangeObjects(!(first != nullptr && first->activeSelf()));
}

}  // namespace UI

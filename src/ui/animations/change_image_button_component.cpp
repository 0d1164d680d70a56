/*
 * Toggles which of two image objects is active. Awake subscribes the click handler and picks the
 * initial image, and each click then inverts the state read from the first image. A missing button
 * or image is skipped.
 */
#include "ui/animations/change_image_button_component.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

namespace {
void SetActive(const Engine::Ref<Engine::UI::Image>& image, bool active) {
    if (auto* i = image.Get()) i->gameObject()->SetActive(active);
}
bool IsActive(const Engine::Ref<Engine::UI::Image>& image) {
    auto* i = image.Get();
    return i != nullptr && i->gameObject()->activeSelf();
}
}  // namespace

void ChangeImageButtonComponent::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (auto* b = button.Get())
        b->onClick.Add(this,
                       static_cast<void (ChangeImageButtonComponent::*)()>(&ChangeImageButtonComponent::ChangeImage));
    // A ChangeImage(bool) call made before Awake has set the flag, and its choice is kept.
    if (!isImageSelected) ChangeImage(isFirstImage);
}

void ChangeImageButtonComponent::OnDestroy() {
    if (auto* b = button.Get())
        b->onClick.Remove(
            this, static_cast<void (ChangeImageButtonComponent::*)()>(&ChangeImageButtonComponent::ChangeImage));
}

void ChangeImageButtonComponent::ChangeImage(bool useFirstImage) {
    SetActive(firstImage, useFirstImage);
    SetActive(secondImage, !useFirstImage);
    isImageSelected = true;
}

void ChangeImageButtonComponent::ChangeImage() {
    // Read before either image changes, since the next line flips this state. If both are
    // inactive, the first is shown.
    bool firstActive = IsActive(firstImage);
    SetActive(firstImage, !firstActive);
    SetActive(secondImage, firstActive);
}

}  // namespace UI

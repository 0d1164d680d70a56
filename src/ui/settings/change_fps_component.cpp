/*
 * Steps an index through a list of frame rates and keeps the quality setting, both labels and the
 * button locks in line with it. Awake derives the index from the saved rate, and both buttons go
 * through Move. The index must lie within fpsList whenever UpdateView runs, because the list is
 * read there without a check.
 */
#include "ui/settings/change_fps_component.hpp"

#include <algorithm>
#include <string>

#include "core/logging/custom_debug.hpp"
#include "core/quality/quality_controller.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"

namespace UI {

void ChangeFpsComponent::Awake() {
    if (fpsList.empty()) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("ChangeFpsComponent: no frame rates to choose from");
        // Leaves before the buttons are followed, so with an empty list their clicks never reach
        // this component.
        return;
    }
    const int saved = Quality::QualityController::SavedFps();
    auto found = std::find(fpsList.begin(), fpsList.end(), saved);
    if (found == fpsList.end()) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("ChangeFpsComponent: the saved frame rate " +
                                                                  std::to_string(saved) + " is not in the list");
        found = std::find(fpsList.begin(), fpsList.end(), Quality::QualityController::HIGH_FPS);
        // The list is not empty here, so the last entry exists: with 30 and 45 and no HIGH_FPS
        // entry, the index becomes 1. The fallback is only displayed; SetFps is not called until a
        // button is clicked.
        if (found == fpsList.end()) found = fpsList.end() - 1;
    }
    currentFpsIndex = static_cast<int>(found - fpsList.begin());
    UpdateView();
    if (CustomButton* b = increaseButton.Get()) b->OnClick.Add(this, &ChangeFpsComponent::IncreaseButton_OnClick);
    if (CustomButton* b = decreaseButton.Get()) b->OnClick.Add(this, &ChangeFpsComponent::DecreaseButton_OnClick);
}

void ChangeFpsComponent::OnDestroy() {
    if (CustomButton* b = increaseButton.Get()) b->OnClick.Remove(this, &ChangeFpsComponent::IncreaseButton_OnClick);
    if (CustomButton* b = decreaseButton.Get()) b->OnClick.Remove(this, &ChangeFpsComponent::DecreaseButton_OnClick);
}

void ChangeFpsComponent::IncreaseButton_OnClick(CustomButton*) { Move(1); }
void ChangeFpsComponent::DecreaseButton_OnClick(CustomButton*) { Move(-1); }

void ChangeFpsComponent::Move(int step) {
    if (fpsList.empty()) return;
    // With three rates and index 2, a step of 1 gives 3 and is clamped back to 2; the same rate is
    // then set again.
    currentFpsIndex = std::clamp(currentFpsIndex + step, 0, static_cast<int>(fpsList.size()) - 1);
    Quality::QualityController::SetFps(fpsList[static_cast<std::size_t>(currentFpsIndex)]);
    UpdateView();
}

// Both ends are tested separately, so a list of one rate locks both buttons.
void ChangeFpsComponent::UpdateView() {
    const int last = static_cast<int>(fpsList.size()) - 1;
    if (CustomButton* b = decreaseButton.Get()) {
        if (currentFpsIndex <= 0)
            b->Lock(false);
        else
            b->Unlock(false);
    }
    if (CustomButton* b = increaseButton.Get()) {
        if (currentFpsIndex >= last)
            b->Lock(false);
        else
            b->Unlock(false);
    }
    const std::string text = std::to_string(fpsList[static_cast<std::size_t>(currentFpsIndex)]);
    if (Engine::UI::Text* label = frameCountText.Get()) label->SetText(text);
    if (Engine::UI::Text* label = frameCountShadowText.Get()) label->SetText(text);
}

}  // namespace UI

/*
 * Keeps the button's picture in step with the quality level: Awake draws it and starts listening,
 * a click changes the level and draws it again, and OnDestroy stops listening.
 */
#include "ui/settings/use_high_quality_button.hpp"

#include "core/quality/quality_controller.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/change_scene_objects_component.hpp"

namespace UI {
namespace {

using FyrnCommon::QualitySettings::Core::QualityLevelType;
using FyrnCommon::QualitySettings::Core::QualitySettingsManager;

// With no current settings record the answer is false, so the button shows its second look.
bool IsHigh() {
    const auto* settings = QualitySettingsManager::GetCurrentQualitySettings();
    return settings != nullptr && settings->qualityLevelType == QualityLevelType::High;
}

}  // namespace

void UseHighQualityButton::Awake() {
    UpdateView();
    // The object and method pair given here must match the one in OnDestroy, as Remove is told
    // what to drop by the same pair.
    if (CustomButton* b = changeButton.Get()) b->OnClick.Add(this, &UseHighQualityButton::ChangeButton_OnClick);
}

void UseHighQualityButton::OnDestroy() {
    if (CustomButton* b = changeButton.Get()) b->OnClick.Remove(this, &UseHighQualityButton::ChangeButton_OnClick);
}

void UseHighQualityButton::UpdateView() {
    if (ChangeSceneObjectsComponent* looks = changeSceneObjectsComponent.Get()) looks->ChangeObjects(IsHigh());
}

void UseHighQualityButton::ChangeButton_OnClick(CustomButton*) {
    const bool high = QualitySettingsManager::GetCurrentQualityLevelType() == QualityLevelType::High;
    Quality::QualityController::SetQualityLevel(high ? QualityLevelType::Low : QualityLevelType::High);
    // Must follow SetQualityLevel, because UpdateView reads the current settings afresh rather
    // than being told the new level.
    UpdateView();
}

}  // namespace UI

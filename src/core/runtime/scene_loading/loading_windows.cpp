/*
 * Fills the hint window from its info before the base class shows it, then turns each progress
 * value from the base into a bar length and a percentage.
 */
#include "core/runtime/scene_loading/loading_windows.hpp"

#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/util/format.hpp"

namespace Core {

// The content is set first because the base call may already draw progress, or even hide and
// destroy the window. Without an info the template's own content stays.
void HintLoadingWindow::ShowWithInfo(std::shared_ptr<HintLoadingWindowInfo> info) {
    if (info) {
        const LocationInfo& location = info->locationInfo;
        for (const Engine::Ref<Engine::UI::Text>& text : locationNameTexts)
            if (text) text->SetText(location.locationName);
        const bool hasDifficulty = !location.locationDifficulty.empty();
        if (locationDifficulty) {
            locationDifficulty->gameObject()->SetActive(hasDifficulty);
            if (hasDifficulty) {
                locationDifficulty->SetText(location.locationDifficulty);
                locationDifficulty->SetColor(location.locationDifficultyColor);
            }
        }
        if (locationDifficultyUnderlay) {
            locationDifficultyUnderlay->gameObject()->SetActive(hasDifficulty);
            if (hasDifficulty) locationDifficultyUnderlay->SetText(location.locationDifficulty);
        }
        if (locationImage) locationImage->sprite = location.locationSprite;
        if (hintImage) hintImage->sprite = info->hintInfo.icon;
        if (hintTitle) hintTitle->SetText(info->hintInfo.title);
        if (hintDescription) hintDescription->SetText(info->hintInfo.description);
    }
    BaseLoadingWindow<HintLoadingWindowInfo>::ShowWithInfo(std::move(info));
}

// Called by the base with the operation's progress times the share of the minimum time. With a
// minimum of 2 s, a finished load after 0.25 s gives 0.125: the bar is an eighth full and the text
// reads 12%.
void HintLoadingWindow::ShowProgress(float progress) {
    if (progressBar) progressBar->SetFillAmount(progress);
    // Halves to the even neighbour: 12.5 shows 12, 37.5 shows 38.
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0));
    const std::string text = Engine::Format(PERCENT_FORMAT, percent);
    if (progressText) progressText->SetText(text);
    if (progressShadowText) progressShadowText->SetText(text);
}

}  // namespace Core

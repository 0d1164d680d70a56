/*
 * Tests the info and the chosen difficulties before touching any object, so a caller can rely on
 * the result alone, as the location window does when it reserves height for the band.
 */
#include "world_map/map/location_difficulty_warning_panel.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"

namespace WorldMap {

bool LocationDifficultyWarningPanel::Setup(LocationDifficulty difficulty, const LocationDifficultyInfo* info) {
    if (info == nullptr) return false;
    if (std::find(showPanelDifficulties.begin(), showPanelDifficulties.end(), difficulty) ==
        showPanelDifficulties.end())
        return false;
    gameObject()->SetActive(true);
    // The text, the background and each strip are optional; a missing one is skipped and the
    // result is still true.
    if (Engine::UI::Text* text = warningText.Get()) {
        text->SetText(Engine::Format(WARNING_TEXT_FORMAT, info->difficultyName));
        text->SetColor(info->difficultyMainColor);
    }
    if (backgroundImage) backgroundImage->sprite = info->mapWarningBackgroundSprite;
    for (const Engine::Ref<Engine::UI::Image>& strip : strips)
        if (strip) strip->sprite = info->mapWarningStripSprite;
    return true;
}

}  // namespace WorldMap

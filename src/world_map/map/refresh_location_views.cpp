/*
 * Formats the refresh countdown, writing the same text to every timer label set, and fills or
 * hides the limit label of the refresh buttons.
 */
#include "world_map/map/refresh_location_views.hpp"

#include <cmath>

#include "core/timers/duration_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"

namespace WorldMap {

std::string RefreshingLocationView::FormatTime(float seconds) {
    // Rounding up keeps the last part second visible: 0.2 counts as 1. Negative, infinite and NaN
    // times become 0.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    // For 93784.2 seconds the total is 93785, which splits into 1 day, 2 hours, 3 minutes and 5
    // seconds.
    return Core::DurationSettings::DurationText(static_cast<int>(total / 86400), static_cast<int>(total / 3600 % 24),
                                                static_cast<int>(total / 60 % 60), static_cast<int>(total % 60),
                                                PARAMETERS_IN_TEXT);
}

void RefreshingLocationView::SetTime(float seconds) {
    const std::string text = FormatTime(seconds);
    for (const Engine::Ref<Engine::UI::Text>& timer : timerTexts)
        if (timer) timer->SetText(text);
}

void RefreshLimitText::Set(Engine::UI::Text* limitText, int refreshesLeft, int maxRefreshTimes) {
    if (limitText == nullptr) return;
    limitText->gameObject()->SetActive(refreshesLeft >= 1);
    if (refreshesLeft >= 1) limitText->SetText(Engine::Format(LIMIT_TEXT_FORMAT, refreshesLeft, maxRefreshTimes));
}

}  // namespace WorldMap

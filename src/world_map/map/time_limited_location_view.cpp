/*
 * Turns the model's events about time-limited locations into timer text and a hide animation for
 * one location. Awake subscribes to the model, the handlers filter by the view's own location, and
 * OnDestroy ends both subscriptions. The filter reads the location when an event arrives, so
 * Initialize may run before or after Awake.
 */
#include "world_map/map/time_limited_location_view.hpp"

#include <cmath>

#include "core/architecture/game_extensions.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"
#include "world_map/map/temporary_locations_manager.hpp"

namespace WorldMap {

namespace {

// The application container is asked first, so its manager wins when both containers hold one; an
// absent container is skipped.
TemporaryLocationsManager* FindManager() {
    for (Engine::DI::DiContainer* container :
         {Core::GameExtensions::ApplicationContainer(), Core::GameExtensions::Container()})
        if (container != nullptr)
            if (TemporaryLocationsManager* manager = container->TryResolve<TemporaryLocationsManager>()) return manager;
    return nullptr;
}

}  // namespace

std::string TimeLimitedLocationView::FormatTimeLeft(float seconds) {
    // Negative, NaN and infinite input count as 0, and fractions are cut, so 0.9 reads as 0s.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long parts[] = {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
    const char letters[] = {'d', 'h', 'm', 's'};
    std::string text;
    int written = 0;
    for (int i = 0; i < 4 && written < PARAMETERS_IN_TEXT; ++i) {
        // Zero parts are skipped without using up a place, so the two parts need not be adjacent:
        // 93784 gives 1d 2h, while 86405 gives 1d 5s.
        if (parts[i] <= 0) continue;
        if (written > 0) text += ' ';
        text += std::to_string(parts[i]);
        text += letters[i];
        ++written;
    }
    return text.empty() ? std::string(DEFAULT_TEXT) : text;
}

void TimeLimitedLocationView::Show() { UI::Show(showHideAnimations, false, nullptr); }

void TimeLimitedLocationView::Hide() { UI::Hide(showHideAnimations, false, nullptr); }

bool TimeLimitedLocationView::IsShown() const {
    return !showHideAnimations.empty() && showHideAnimations.front() && showHideAnimations.front()->IsShow();
}

void TimeLimitedLocationView::SetText(const std::string& text) {
    for (const Engine::Ref<Engine::UI::Text>& timer : timerTexts)
        if (timer) timer->SetText(text);
}

void TimeLimitedLocationView::Awake() {
    TemporaryLocationsManager* manager = FindManager();
    // Without a manager nothing is subscribed and the timer texts stay as they were.
    if (manager == nullptr) return;
    TemporaryLocationsModel& model = manager->Model();
    lifeTimeChanged = model.OnLocationLifeTimeChanged.Subscribe([this](LocationType location, float secondsLeft) {
        if (location == locationType) SetText(FormatTimeLeft(secondsLeft));
    });
    timeEnded = model.OnLocationTimeEnded.Subscribe([this](LocationType location) {
        if (location == locationType) Hide();
    });
}

void TimeLimitedLocationView::OnDestroy() {
    // Both handlers capture this, so they must not outlive the view.
    lifeTimeChanged.Reset();
    timeEnded.Reset();
}

}  // namespace WorldMap

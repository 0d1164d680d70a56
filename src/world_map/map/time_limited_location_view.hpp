#pragma once
// TimeLimitedLocationView: the countdown of a time-limited location, in its
// location window and on the temporary-location window.
//
// When created it finds the temporary locations' model (its manager in the
// application's container, else the scene's) and follows the life left of
// its own location: every timer text gets the time in at most two parts,
// days, hours, minutes, seconds, each a plain count and its letter ("2d
// 5h", "5h 3m", "2d 3m", "3m 20s", "20s"; "0s" for nothing left). When its
// location's time ends, it hides. Show and Hide play every animation
// forwards or backwards; IsShown is the first animation's shown state
// (false without one).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Engine::UI {
class Text;
}

namespace UI {
class BaseAnimation;
}

namespace WorldMap {

class TemporaryLocationsModel;

class TimeLimitedLocationView : public Engine::Behaviour {
public:
    static constexpr int PARAMETERS_IN_TEXT = 2;
    static constexpr const char* DEFAULT_TEXT = "0s";

    std::vector<Engine::Ref<UI::BaseAnimation>> showHideAnimations;
    std::vector<Engine::Ref<Engine::UI::Text>> timerTexts;

    void Initialize(LocationType location) { locationType = location; }
    void Show();
    void Hide();
    bool IsShown() const;
    LocationType Location() const { return locationType; }

    static std::string FormatTimeLeft(float seconds);

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(TimeLimitedLocationView, (), (showHideAnimations, timerTexts), (), ())

private:
    void SetText(const std::string& text);

    LocationType locationType = LocationType::None;
    Engine::Subscription lifeTimeChanged;
    Engine::Subscription timeEnded;
};

}  // namespace WorldMap

#pragma once
// The views of a refreshing location's part in its location window:
// - RefreshingLocationView: the countdown to the location's next refresh;
//   SetTime writes the time left as a duration text of at most two parts
//   ("1h 5m", "3m 20s") into every timer text.
// - RefreshLocationAdButton and RefreshLocationCurrencyButton: the buttons
//   that force a refresh for an ad or for a price; SetLimit hides the limit
//   text for fewer than 1 refreshes left, else writes "Limit {0}/{1}"
//   (left, the settings' count).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace Engine::UI {
class Text;
}

namespace WorldMap {

class RefreshingLocationView : public UI::UiAnimatedElement {
public:
    static constexpr int PARAMETERS_IN_TEXT = 2;

    std::vector<Engine::Ref<Engine::UI::Text>> timerTexts;

    void SetTime(float seconds);
    static std::string FormatTime(float seconds);

    BOOST_DESCRIBE_CLASS(RefreshingLocationView, (UI::UiAnimatedElement), (timerTexts), (), ())
};

// The limit text both refresh buttons carry.
struct RefreshLimitText {
    static constexpr const char* LIMIT_TEXT_FORMAT = "Limit {0}/{1}";
    static void Set(Engine::UI::Text* limitText, int refreshesLeft, int maxRefreshTimes);
};

class RefreshLocationAdButton : public UI::CustomButton {
public:
    Engine::Ref<Engine::UI::Text> limitText;

    void SetLimit(int refreshesLeft, int maxRefreshTimes) {
        RefreshLimitText::Set(limitText.Get(), refreshesLeft, maxRefreshTimes);
    }

    BOOST_DESCRIBE_CLASS(RefreshLocationAdButton, (UI::CustomButton), (limitText), (), ())
};

class RefreshLocationCurrencyButton : public UI::CurrencyButton {
public:
    Engine::Ref<Engine::UI::Text> limitText;

    void SetLimit(int refreshesLeft, int maxRefreshTimes) {
        RefreshLimitText::Set(limitText.Get(), refreshesLeft, maxRefreshTimes);
    }

    BOOST_DESCRIBE_CLASS(RefreshLocationCurrencyButton, (UI::CurrencyButton), (limitText), (), ())
};

}  // namespace WorldMap

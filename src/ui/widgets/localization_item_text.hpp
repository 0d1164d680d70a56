#pragma once
// Localised labels: a label that takes its text, when it is created, from
// the service facade's localisation table by its key (no format
// arguments). LocalizationItemText is the form for labels of the text
// package, UiLocalizationItemText the form for the toolkit's plain text;
// here both sit on Engine::UI::Text. UiLocalizationItemText then switches
// best fit (auto sizing) on, from a minimum size of 4 up to the label's
// current size, unless best fit is on already (its sizes are kept).
//
// Without a facade the label keeps its authored text.
//
// Keys are authored. The editor's convention when the component is added:
// the lower-cased name of the label's ancestor (or the label itself) just
// under the top-most object of its hierarchy, "_", and the label's text
// lower-cased with everything but letters and digits removed.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Text;
}

namespace FyrnCommon::UI::LocalizationItems {

class LocalizationItemText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> text;
    std::string key;

    void Awake() override;

    BOOST_DESCRIBE_CLASS(LocalizationItemText, (), (text, key), (), ())

protected:
    // Writes the localised text of the key into the label; false without a
    // label or a facade.
    bool ApplyLocalizedText();
};

class UiLocalizationItemText : public LocalizationItemText {
public:
    static constexpr float MIN_BEST_FIT_SIZE = 4;

    void Awake() override;

    BOOST_DESCRIBE_CLASS(UiLocalizationItemText, (LocalizationItemText), (), (), ())
};

}  // namespace FyrnCommon::UI::LocalizationItems

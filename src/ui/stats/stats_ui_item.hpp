/*
 * Shows one name and value pair by writing two strings into two text objects; CreateStatRows calls
 * Setup on each row it makes.
 */
#pragma once
// StatsUiItem: one stat row: the stat's name and its value.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class StatsUiItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> statNameText;
    Engine::Ref<Engine::UI::Text> statValueText;

    // Each text is checked by itself, so a row with only one of them set still shows that one.
    void Setup(const std::string& statName, const std::string& statValue) {
        if (statNameText) statNameText->SetText(statName);
        if (statValueText) statValueText->SetText(statValue);
    }

    BOOST_DESCRIBE_CLASS(StatsUiItem, (), (statNameText, statValueText), (), ())
};

}  // namespace UI

#pragma once
// StatInfo: one line of a stat as the item info popups list it: the stat's
// text and its value text.
#include <boost/describe/class.hpp>
#include <string>

namespace UI {

struct StatInfo {
    std::string statText;
    std::string valueText;
};
BOOST_DESCRIBE_STRUCT(StatInfo, (), (statText, valueText))

}  // namespace UI

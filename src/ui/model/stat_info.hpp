#pragma once
// StatInfo: one line of a stat as the item info popups list it: the stat's
// text and its value text; as an IStatInfo it is the single row of the two.
#include <boost/describe/class.hpp>
#include <string>

#include "ui/model/vocabulary/i_stat_info.hpp"

namespace UI {

struct StatInfo : public IStatInfo {
    std::string statText;
    std::string valueText;

    StatInfo() = default;
    StatInfo(std::string statText, std::string valueText)
        : statText(std::move(statText)), valueText(std::move(valueText)) {}

    std::vector<Row> GetStatInfo() const override { return {{statText, valueText}}; }
    const std::string& GetStatText() const { return statText; }
    const std::string& GetValueText() const { return valueText; }
};
BOOST_DESCRIBE_STRUCT(StatInfo, (), (statText, valueText))

}  // namespace UI

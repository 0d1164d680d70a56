#pragma once
// StatsGroup: the stat rows of a list of stat infos inside an info popup:
// one row per pair, in list order and pair order, made from the row
// template under statsParent.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"
#include "ui/stats/stats_ui_item.hpp"

namespace UI {

class StatsGroup : public Engine::Behaviour {
public:
    Engine::Ref<StatsUiItem> statsUiItemTemplate;
    Engine::Ref<Engine::Transform> statsParent;

    void Initialize(const StatInfos& stats);
    const std::vector<Engine::Ref<StatsUiItem>>& CreatedStats() const { return createdStats; }

    BOOST_DESCRIBE_CLASS(StatsGroup, (), (statsUiItemTemplate, statsParent), (), ())

private:
    std::vector<Engine::Ref<StatsUiItem>> createdStats;
};

// Makes one row per pair of every stat info under `parent`, in order.
std::vector<Engine::Ref<StatsUiItem>> CreateStatRows(const StatInfos& stats, const StatsUiItem* rowTemplate,
                                                     Engine::Transform* parent);

}  // namespace UI

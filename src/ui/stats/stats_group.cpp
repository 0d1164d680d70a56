/*
 * Turns stat infos into row objects: the free function CreateStatRows builds them, and Initialize
 * picks the parent and keeps references to the rows.
 */
#include "ui/stats/stats_group.hpp"

#include "platform/object/object_api.hpp"

namespace UI {

std::vector<Engine::Ref<StatsUiItem>> CreateStatRows(const StatInfos& stats, const StatsUiItem* rowTemplate,
                                                     Engine::Transform* parent) {
    std::vector<Engine::Ref<StatsUiItem>> rows;
    if (rowTemplate == nullptr) return rows;
    for (const auto& stat : stats) {
        // Empty entries are skipped; infos with two pairs, none set, and one pair give three rows.
        if (!stat) continue;
        for (const IStatInfo::Row& row : stat->GetStatInfo()) {
            StatsUiItem* made = Engine::Instantiate(rowTemplate, parent);
            made->Setup(row.first, row.second);
            rows.emplace_back(made);
        }
    }
    return rows;
}

void StatsGroup::Initialize(const StatInfos& stats) {
    Engine::Transform* parent = statsParent ? statsParent.Get() : transform();
    // Rows are appended, so createdStats also keeps those of earlier calls.
    for (auto& row : CreateStatRows(stats, statsUiItemTemplate.Get(), parent)) createdStats.push_back(row);
}

}  // namespace UI

/*
 * Draws the configured auto loot repeatedly through one controller and merges the draws into
 * per-key totals, which go both to the log and into the returned text.
 */
#include "world_map/locations/test_auto_loot_behaviour.hpp"

#if HF_DEVELOPER_TOOLS
#include <algorithm>

#include "platform/log/log.hpp"
#include "world_map/locations/auto_loot_controller.hpp"

namespace WorldMap {

std::string TestAutoLootBehaviour::Open(int count) const {
    const AutoLootController controller(1.0f);
    AutoLootController::Amounts totals;
    for (int i = 0; i < std::max(count, 1); ++i)
        for (const auto& [key, amount] : controller.OpenAutoLoot(autoLootConfig)) {
            // The totals are a list searched from the front, so the output keeps the order in
            // which keys first appeared: draws of a 2, b 1 and a 3 give a 5, then b 1.
            auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& entry) { return entry.first == key; });
            if (it == totals.end())
                totals.emplace_back(key, amount);
            else
                it->second += amount;
        }
    std::string text;
    for (const auto& [key, total] : totals) {
        const std::string line = Engine::Log::Printable(key) + ": " + std::to_string(total);
        Engine::Log::Info(line);
        text += line + "\n";
    }
    return text;
}

}  // namespace WorldMap
#endif

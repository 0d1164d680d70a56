/*
 * Helpers for item stores: a random draw of distinct positions and the error line for a repeated
 * key.
 */
#include "inventory/model/items_store.hpp"

#include <numeric>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/util/random.hpp"

namespace Inventory::detail {

std::vector<std::size_t> DrawDistinctIndices(std::size_t size, int count) {
    std::vector<std::size_t> candidates(size);
    std::iota(candidates.begin(), candidates.end(), std::size_t{0});
    std::vector<std::size_t> drawn;
    // Stops when the candidates run out, so size 3 with count 5 gives three indices; a count of 0
    // or less gives none.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        auto at = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
        drawn.push_back(candidates[at]);
        // Removing the drawn entry prevents repeats: from {0, 1, 2}, position 1 draws 1 and leaves
        // {0, 2}, where position 1 now draws 2.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

void LogRepeatedKey(const std::string& storeName, const std::string& key) {
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(storeName + ": the key " + Engine::Log::Printable(key) +
                                                              " is listed again; its first entry is kept");
}

}  // namespace Inventory::detail

/*
 * Asks lists and reasons in their stored order and stops at the first list that holds, so later
 * reasons may go unasked.
 */
#include "level/model/i_spawn_reason.hpp"

#include <algorithm>

namespace Level {

bool IsCanSpawn(const std::vector<SpawnReasonsList>& lists) {
    return std::any_of(lists.begin(), lists.end(), [](const SpawnReasonsList& list) {
        return std::all_of(list.spawnReasons.begin(), list.spawnReasons.end(),
                           [](const std::shared_ptr<ISpawnReason>& reason) {
                               // The null test must come first, since it guards the call.
                               return reason != nullptr && reason->IsSpawnReasonValid();
                           });
    });
}

}  // namespace Level

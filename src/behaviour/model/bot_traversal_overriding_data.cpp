/*
 * Checks two of the record's fields against their ranges, each on its own, so a bad value in one
 * leaves the other as read.
 */
#include "behaviour/model/bot_traversal_overriding_data.hpp"

#include "core/settings/remote_range.hpp"

namespace Behaviour {

void BotTraversalOverridingData::KeepRemoteRanges(const std::string& source) {
    if (!Core::RemoteRange::IsWithin(lootingDuration, 0.0f, MAX_REMOTE_LOOTING_DURATION, source + " lootingDuration",
                                     "the bot loots for 0 s"))
        lootingDuration = 0.0f;
    // An outlying value is replaced, not clamped: 1.2 becomes 0, not 1.
    if (!Core::RemoteRange::IsWithin(healthFactorToEscape, 0.0f, 1.0f, source + " healthFactorToEscape",
                                     "the bot never flees"))
        healthFactorToEscape = 0.0f;
}

}  // namespace Behaviour

#pragma once
// NuvoKitSdk: the stand-in for the publisher SDK's static API. The game
// reaches it through the service facade (ads, analytics, rating, consent,
// language) and, for the remote configuration, directly.
#include <optional>

#include "platform/sdk/nuvokit_game_config.hpp"

namespace NuvoKit {

class NuvoKitSdk {
public:
    // The game-configuration record of the current remote configuration, or
    // null while the SDK has none.
    static const NuvoKitGameConfig* GameConfig();
    // Replaces the current record (the SDK's fetch; tests).
    static void SetGameConfig(std::optional<NuvoKitGameConfig> config);
};

}  // namespace NuvoKit

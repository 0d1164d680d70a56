/*
 * Gives access to two records: the SDK's live one, handed out as a copy, and the default one,
 * handed out by reference so that callers can edit it in place. Reads and writes of the default go
 * through DefaultConfig(), so they meet in the same record.
 */
#include "persistence/model/nuvokit_default_config.hpp"

#include <optional>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/util/static_reset.hpp"

namespace NuvoKit {
namespace {

// The default record when no settings asset can be found.
struct MissingAssetState {
    std::optional<NuvoKitGameConfig> fallback;
};

MissingAssetState& State() {
    static MissingAssetState state;
    // A static initialiser runs once, so the reset is registered on the first call only.
    static const bool registered = Engine::StaticReset::Register([] { state = MissingAssetState{}; });
    (void)registered;
    return state;
}

}  // namespace

NuvoKitGameConfig NuvoKitDefaultConfig::Config() {
    if (const NuvoKitGameConfig* live = NuvoKitSdk::GameConfig()) return *live;
    return NuvoKitGameConfig{};
}

NuvoKitGameConfig& NuvoKitDefaultConfig::DefaultConfig() {
    if (NuvoKitDefaultConfig* asset = Instance()) return asset->gameConfig;
    MissingAssetState& state = State();
    // Filled on first need only, so later calls keep earlier edits and do not log again.
    if (!state.fallback) {
        Engine::Log::Warning(
            "NuvoKitDefaultConfig: the settings asset was not found; the default record starts at its defaults");
        state.fallback.emplace();
    }
    return *state.fallback;
}

void NuvoKitDefaultConfig::SetDefaultConfig(NuvoKitGameConfig config) { DefaultConfig() = std::move(config); }

}  // namespace NuvoKit

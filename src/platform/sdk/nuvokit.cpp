#include "platform/sdk/nuvokit.hpp"

#include "platform/util/static_reset.hpp"

namespace NuvoKit {
namespace {
std::optional<NuvoKitGameConfig>& Current() {
    static std::optional<NuvoKitGameConfig> config;
    static const bool registered = Engine::StaticReset::Register([] { config.reset(); });
    (void)registered;
    return config;
}
}  // namespace

const NuvoKitGameConfig* NuvoKitSdk::GameConfig() { return Current() ? &*Current() : nullptr; }

void NuvoKitSdk::SetGameConfig(std::optional<NuvoKitGameConfig> config) { Current() = std::move(config); }

}  // namespace NuvoKit

#include "persistence/persistence_types.hpp"

#include "persistence/remote/nuvokit_default_config.hpp"
#include "platform/resources/content_reader.hpp"

namespace Persistence {

void RegisterPersistenceTypes() {
    Engine::RegisterSettingsAsset<NuvoKit::NuvoKitDefaultConfig>("NuvoKit.NuvoKitDefaultConfig");
}

}  // namespace Persistence

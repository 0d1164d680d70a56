/*
 * Registers the folder's two settings assets under their type names.
 */
#include "persistence/persistence_types.hpp"

#include "persistence/model/localization_config.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "platform/resources/content_registration.hpp"

namespace Persistence {

void RegisterPersistenceTypes() {
    // The string is the name the type is registered under, independent of the C++ spelling, so
    // renaming the class does not change it.
    Engine::RegisterSettingsAsset<NuvoKit::NuvoKitDefaultConfig>("NuvoKit.NuvoKitDefaultConfig");
    Engine::RegisterSettingsAsset<LocalizationConfig>("Persistence.LocalizationConfig");
}

}  // namespace Persistence

/*
 * Starts the publisher SDK: it first lends the SDK the game's localization table as a text source,
 * then passes the configuration to init. The key and secret methods only return macros set by the
 * build.
 */
#include "persistence/sdk/nuvokit_app.hpp"

#include "persistence/model/localization_config.hpp"
#include "persistence/model/nuvokit_language_conversion.hpp"
#include "platform/object/object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"

// Supplied with the build (src/persistence/CMakeLists.txt).
#ifndef HF_NUVOKIT_ANDROID_APP_KEY
#error "the build supplies the SDK's application keys"
#endif

namespace Persistence {
namespace {

// The table the SDK's localised texts come from: the localization asset,
// imported from the content pack's table when the asset holds none.
LocalizationConfig* LocalizationTable() {
    LocalizationConfig* config = LocalizationConfig::Instance();
    // A table that already lists languages is left as it is. A missing config or a missing file
    // skips the import, so the result can be null.
    if (config != nullptr && config->editorLanguages.empty() &&
        Engine::Resources::Exists(NuvoKitApp::LOCALIZATION_TABLE_PATH))
        config->ImportLocalization(Engine::Resources::Resolve(NuvoKitApp::LOCALIZATION_TABLE_PATH));
    return config;
}

}  // namespace

std::string NuvoKitApp::AndroidAppKey() { return HF_NUVOKIT_ANDROID_APP_KEY; }
std::string NuvoKitApp::AndroidAppSecret() { return HF_NUVOKIT_ANDROID_APP_SECRET; }
std::string NuvoKitApp::IosAppKey() { return HF_NUVOKIT_IOS_APP_KEY; }
std::string NuvoKitApp::IosAppSecret() { return HF_NUVOKIT_IOS_APP_SECRET; }

void NuvoKitApp::init() {
    Engine::Ref<LocalizationConfig> table(LocalizationTable());
    // Set before init, so a text the SDK asks for while starting already goes through the table.
    NuvoKit::NuvoKitSdk::SetLocalizedTextSource(
        [table](const std::string& key, NuvoKit::NuvoKitLanguage language) -> std::optional<std::string> {
            // Tested on each lookup; without a table the SDK gets no text instead of a null
            // access.
            if (!table) return std::nullopt;
            return table->FindText(key, ToFyrnLanguage(language));
        });

    NuvoKit::NuvoKitConfig config;
    config.disableAutoBanner = true;
    config.appKey = AndroidAppKey();
    NuvoKit::NuvoKitSdk::init(std::move(config));
}

}  // namespace Persistence

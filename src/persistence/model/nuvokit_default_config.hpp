#pragma once
// NuvoKitDefaultConfig: the settings asset that holds the default
// game-configuration record authored for the remote values, and the static
// doors to the live and default records.
//
// Config() is the record the SDK holds now; while it holds none, a new
// record at its defaults (a fresh one on every call), so it is never empty.
// DefaultConfig() is the asset's gameConfig; when the asset cannot be found
// it is a record at its defaults kept in memory (logged once), so the
// editor-side tools always have a record to read and write.
#include <boost/describe/class.hpp>
#include <string>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"

namespace NuvoKit {

class NuvoKitDefaultConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<NuvoKitDefaultConfig> {
public:
    NuvoKitGameConfig gameConfig;
    // The address of the items-values sheet of the editor tools; the game
    // never reads it.
    std::string itemsValuesSheet;

    static NuvoKitGameConfig Config();
    static NuvoKitGameConfig& DefaultConfig();
    static void SetDefaultConfig(NuvoKitGameConfig config);

    BOOST_DESCRIBE_CLASS(NuvoKitDefaultConfig, (), (gameConfig, itemsValuesSheet), (), ())
};

}  // namespace NuvoKit

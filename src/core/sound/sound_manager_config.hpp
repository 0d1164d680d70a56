#pragma once
// SoundManagerConfig: the settings asset of the sound manager
// (settings/SoundManagerConfig.json): the sound table (key, authoring alert,
// config), the template of the object that plays one sound, the global cap
// on sounds at once (10 by default) and the caps per key.
//
// The run-time table from key to config (SoundConfigs) is built from the
// list in order on first use and then kept, so sounds added at run time are
// seen through the asset too. When two entries share a key the first one
// wins and one error line names the key; an entry without a config is left
// out. Configs made at run time are owned by the asset.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "core/sound/sound_config.hpp"
#include "core/sound/sound_key.hpp"

namespace FyrnCommon::SoundManager {
class AudioSourceWrapper;
}

namespace FYRNCommon::SoundManager::Configs {

struct SoundConfigInfo {
    std::string soundKey;
    std::string alert;
    Engine::Ref<SoundConfig> soundConfig;
};
BOOST_DESCRIBE_STRUCT(SoundConfigInfo, (), (soundKey, alert, soundConfig))

class SoundManagerConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<SoundManagerConfig> {
public:
    using ConfigTable = std::unordered_map<std::string, Engine::Ref<SoundConfig>>;

    std::string soundAssetsPrePath;
    bool silenceNoSoundExceptions = false;
    std::vector<SoundConfigInfo> soundsConfigs;
    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> audioSourceWrapperTemplate;
    int maxSoundsCount = 10;
    std::unordered_map<std::string, int> soundsLimiter;

    ConfigTable& SoundConfigs();
    // The config of the key in the run-time table, or none.
    SoundConfig* TryGetSoundConfig(const SoundKey& soundKey);
    // Keeps a config made at run time for as long as the asset lives.
    SoundConfig* Adopt(std::unique_ptr<SoundConfig> config);

    BOOST_DESCRIBE_CLASS(SoundManagerConfig, (),
                         (soundAssetsPrePath, silenceNoSoundExceptions, soundsConfigs, audioSourceWrapperTemplate,
                          maxSoundsCount, soundsLimiter),
                         (), ())

private:
    bool built_ = false;
    ConfigTable table_;
    std::vector<std::unique_ptr<SoundConfig>> madeConfigs_;
};

}  // namespace FYRNCommon::SoundManager::Configs

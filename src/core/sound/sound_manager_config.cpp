/*
 * Builds the key table from the listed entries on first use, then serves lookups from it and owns
 * the configs made at run time.
 */
#include "core/sound/sound_manager_config.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "platform/log/log.hpp"

namespace FYRNCommon::SoundManager::Configs {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// An entry without a config is skipped and does not claim its key, so a later entry may. Building
// once keeps run-time additions.
SoundManagerConfig::ConfigTable& SoundManagerConfig::SoundConfigs() {
    if (built_) return table_;
    built_ = true;
    for (const SoundConfigInfo& info : soundsConfigs) {
        if (!info.soundConfig) continue;
        if (!table_.emplace(info.soundKey, info.soundConfig).second)
            CustomDebug::LogError("SoundKey " + Engine::Log::Printable(info.soundKey) +
                                  " is duplicated in SoundManagerConfig; the first entry is used");
    }
    return table_;
}

SoundConfig* SoundManagerConfig::TryGetSoundConfig(const SoundKey& soundKey) {
    ConfigTable& table = SoundConfigs();
    auto it = table.find(soundKey.key);
    return it == table.end() ? nullptr : it->second.Get();
}

SoundConfig* SoundManagerConfig::Adopt(std::unique_ptr<SoundConfig> config) {
    // Growth of the list moves the owning pointers, not the configs, so returned addresses stay
    // valid.
    madeConfigs_.push_back(std::move(config));
    return madeConfigs_.back().get();
}

}  // namespace FYRNCommon::SoundManager::Configs

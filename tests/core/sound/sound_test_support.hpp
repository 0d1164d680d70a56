#pragma once
// A sound manager over a table built by the test: configs around clips
// made in code (no files), the sample content's wrapper template, stepped
// on the headless audio backend.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/sound_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {

class SoundManagerTest : public PlatformTest {
protected:
    using SoundManager = FyrnCommon::SoundManager::SoundManager;
    using AudioSourceWrapper = FyrnCommon::SoundManager::AudioSourceWrapper;
    using SoundConfig = FYRNCommon::SoundManager::Configs::SoundConfig;
    using SoundManagerConfig = FYRNCommon::SoundManager::Configs::SoundManagerConfig;
    using SoundKey = FYRNCommon::SoundManager::SoundKey;
    using SoundType = FYRNCommon::SoundManager::SoundType;

    void SetUp() override {
        PlatformTest::SetUp();
        config = std::make_unique<SoundManagerConfig>();
        Engine::GameObject* wrapperTemplate = Engine::Resources::LoadTemplate("core/AudioSourceWrapper");
        config->audioSourceWrapperTemplate = wrapperTemplate->GetComponent<AudioSourceWrapper>();
    }
    void TearDown() override {
        Engine::Platform::Reset();  // the scene objects go before the configs and clips they hold
        PlatformTest::TearDown();
    }

    // A clip of `seconds` (made by code, no file).
    Engine::AudioClip* Clip(const std::string& name, float seconds) {
        clips.push_back(Engine::AudioClip::Create(name, static_cast<int>(seconds * 1000 + 0.5f), 1, 1000));
        return clips.back().get();
    }
    // Adds a table entry of a config holding one clip of `seconds`, named
    // after the key.
    SoundConfig& Entry(const std::string& key, float seconds = 1.0f,
                       const std::function<void(SoundConfig&)>& setup = nullptr) {
        configs.push_back(std::make_unique<SoundConfig>());
        SoundConfig& c = *configs.back();
        c.SetName(key);
        c.clips.emplace_back(Clip(key, seconds));
        if (setup) setup(c);
        config->soundsConfigs.push_back({key, "", &c});
        return c;
    }
    SoundManager& Manager() {
        if (manager) return *manager;
        Engine::GameObject* go = Engine::GameObject::Create("SoundManager");
        go->SetActive(false);
        auto* m = go->AddComponent<SoundManager>();
        m->soundManagerConfig = config.get();
        go->SetActive(true);
        manager = m;
        return *m;
    }
    AudioSourceWrapper* Play(const std::string& key, SoundManager::Callback callback = nullptr) {
        return Manager().Play(SoundKey(key), std::move(callback));
    }
    Engine::HeadlessAudioBackend& Backend() { return *Engine::Audio::headless(); }
    int ActiveCount() { return static_cast<int>(Manager().ActiveSounds().size()); }
    // The clips of the active wrappers in order.
    std::vector<std::string> ActiveClips() {
        std::vector<std::string> names;
        for (const auto& w : Manager().ActiveSounds())
            names.push_back(w && w->Clip() != nullptr ? w->Clip()->name() : "-");
        return names;
    }

    std::unique_ptr<SoundManagerConfig> config;
    std::vector<std::unique_ptr<SoundConfig>> configs;
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    Engine::Ref<SoundManager> manager;
};

}  // namespace Testing

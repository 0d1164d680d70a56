#include "app/level_scenario.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_camera.hpp"
#include "app/remote_savings_sources.hpp"
#include "app/scenario_lines.hpp"
#include "app/start_hooks.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "core/update/update_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/async/task.hpp"
#include "platform/device/application.hpp"
#include "platform/di/project_context.hpp"
#include "platform/input/input_script.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/world.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/clock.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/random.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_weapon.hpp"
#include "units/weapon_holster_component.hpp"
#include "world_map/level_locations_data_handler.hpp"

namespace Game {
namespace {

// Six seconds: the boot, the splash and the first level, which the device
// sends to the background and back in its sixth second.
constexpr int kFrames = 360;
constexpr int kPauseFrame = 310;
constexpr int kResumeFrame = 320;

// A text from data on one transcript line: line breaks as \n.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

class LevelTranscript {
public:
    explicit LevelTranscript(ScenarioLines& lines) : lines_(lines) {
        loaded_ = Core::SceneLoader::OnNewSceneLoaded().Subscribe([this](Core::SceneType type) {
            lines_.Line("scene loaded %s", boost::describe::enum_to_string(type, "unknown"));
        });
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) {
            lines_.Line("scene shown %s", boost::describe::enum_to_string(type, "unknown"));
        });
        // The first scene shows when the boot scene's splash has hidden.
        splashHidden_ = Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([this] {
            lines_.Line("scene shown %s (the splash hid)", Engine::SceneManager::GetActiveScene().name().c_str());
        });
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        canUpdate_ = Core::UpdateManager::OnCanUpdateChange().Subscribe(
            [this](bool canUpdate) { lines_.Line("update %s", canUpdate ? "unlocked" : "locked"); });
    }

    // Once a second: where the level's player stands.
    void EachSecond(int frame) {
        if (frame % 60 != 0) return;
        Level::Level* level = level_.Get();
        Units::MainCharacter* character = level != nullptr ? level->CurrentCharacter() : nullptr;
        if (character != nullptr) lines_.Line("player at %s", Vector(character->Position()).c_str());
    }

    // The device goes to the background or comes back; after the pause,
    // which of the current level's saved keys the store holds.
    void Device(bool paused) {
        lines_.Line("device %s", paused ? "paused" : "resumed");
        Engine::Application::SetPaused(paused);
        if (paused) PrintStore();
    }

    // The transcript ends before the game tears its scenes down.
    void Stop() {
        levelEvents_.clear();
        canUpdate_.Reset();
    }

private:
    void PrintStore() {
        Level::Level* level = level_.Get();
        if (level == nullptr) return;
        const std::string record = Persistence::LevelSavings::LevelSaveDataKey(level->levelKey);
        const char* keys[] = {record.c_str(), Persistence::LevelSavings::LEVEL_TO_LOAD_SAVE_DATA,
                              Persistence::LevelSavings::PLAYER_DEATH_INFO};
        for (const char* key : keys)
            lines_.Line("  store %s %s", key, Persistence::CustomPrefs::HasKey(key) ? "holds" : "lacks");
    }

    void Follow(Level::Level* level) {
        level_ = level;
        levelEvents_.clear();
        if (level == nullptr) return;
        levelEvents_.push_back(level->OnLevelFinished().Subscribe([this] { lines_.Line("level finished"); }));
        levelEvents_.push_back(level->OnPlayerDeath().Subscribe(
            [this](glm::vec3 at) { lines_.Line("player died at %s", Vector(at).c_str()); }));
        levelEvents_.push_back(level->OnPlayerDeathReviveWindowHided().Subscribe(
            [this](bool revived, const Level::Level::BackpackItems&, glm::vec3) {
                lines_.Line("revive %s", revived ? "taken" : "refused");
            }));
        levelEvents_.push_back(
            level->OnPlayerDeathWindowHided().Subscribe([this] { lines_.Line("death window hidden"); }));
        levelEvents_.push_back(level->OnDestroyEvent().Subscribe(
            [this](Level::Level* destroyed) { lines_.Line("level destroyed %s", destroyed->levelKey.c_str()); }));
    }

    void Created(Level::Level* level) {
        const std::string key = level != nullptr ? level->levelKey : std::string();
        lines_.Line("level created %s \"%s\"", key.c_str(), Level::AllLevelsSettings::GetLevelName(key, false).c_str());
        PrintRemoteRecord(key);
        if (level != nullptr) PrintPlayer(level->currentCharacter.Get());
        Follow(level);
        if (isFirstCreation_) {
            isFirstCreation_ = false;
            PrintLocations();
            // Opened levels are heard after the location service, which
            // follows them first.
            opened_ = Level::LevelsOpeningController::OnLevelOpened().Subscribe(
                [this](const std::string& opened) { lines_.Line("level opened %s", opened.c_str()); });
        }
    }

    // The level's remote record: its multipliers and the ids of its entries.
    void PrintRemoteRecord(const std::string& key) {
        const Level::LevelRemoteInfo* remote = Level::LevelRemotesManager::GetLevelRemoteInfo(key);
        if (remote == nullptr) {
            lines_.Line("  remote record: none");
            return;
        }
        const auto ids = [](const auto& entries) {
            std::string text;
            for (const auto& entry : entries) text += (text.empty() ? "" : ", ") + entry.id;
            return "[" + text + "]";
        };
        lines_.Line("  remote record: zombies health x%.2f, damage x%.2f; looting %s; enemies %s",
                    remote->zombieHealthMultiplier, remote->zombieDamageMultiplier,
                    ids(remote->lootingObjectsRemoteInfos).c_str(), ids(remote->enemyPresetRemoteInfos).c_str());
    }

    // The player character as the remote difficulty left it.
    void PrintPlayer(Units::MainCharacter* player) {
        if (player == nullptr) return;
        const auto* health = player->GetUnitComponent<Units::HealthUnitComponent>();
        Units::IWeapon* fist = nullptr;
        if (auto* holster = player->GetUnitComponent<Units::WeaponHolsterComponent>())
            if (Units::BaseWeaponHolster* fistHolster = holster->FistWeaponHolster()) fist = fistHolster->Weapon();
        lines_.Line("  player: health %.0f, turns to the nearest unit while walking %s",
                    health != nullptr ? health->MaxHealth() : 0.0f,
                    player->isNeedRotateOnNearUnitOnMovement ? "yes" : "no");
        if (fist != nullptr)
            lines_.Line("  player's fist: walk %.2f, attack %.2f, aim %.2f", fist->WalkRadius(), fist->AttackRadius(),
                        fist->AimRadius());
    }

    void PrintLocations() {
        for (const WorldMap::LevelLocationsInfo& location :
             WorldMap::LevelLocationsDataHandler::LevelLocationsInfos()) {
            lines_.Line("location %s", boost::describe::enum_to_string(location.locationType, "unknown"));
            for (const Level::LevelInfo& info : location.levelsInfos.levels) {
                std::string description;
                const bool opened = Level::LevelsOpeningController::IsLevelOpened(info.LevelKey(), description);
                const std::string next = Level::LevelsOpeningController::GetNextLevelKey(info.LevelKey());
                lines_.Line("  %s %s \"%s\", next \"%s\"", info.LevelKey().c_str(), opened ? "open" : "closed",
                            OneLine(description).c_str(), next.c_str());
            }
        }
    }

    ScenarioLines& lines_;
    bool isFirstCreation_ = true;
    Engine::Subscription loaded_;
    Engine::Subscription shown_;
    Engine::Subscription splashHidden_;
    Engine::Subscription created_;
    Engine::Subscription opened_;
    Engine::Subscription canUpdate_;
    Engine::Ref<Level::Level> level_;
    std::vector<Engine::Subscription> levelEvents_;
};

}  // namespace

int RunLevelScenario(std::uint32_t seed, std::FILE* out, const std::string& inputFile) {
    int frame = 0;
    ScenarioLines lines(out, frame);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Clock::SetSource(clock);
    Engine::Random::InitState(seed);
    if (!inputFile.empty()) Engine::InputScript::Play(Engine::InputScript::Load(inputFile));
    LevelTranscript transcript(lines);
    const std::unique_ptr<LevelCameraLines> cameraLines = WatchLevelCamera(lines, frame);
    InstallRemoteSavingsDefaults();
    RunStartHooks();
    Engine::SceneManager::LoadScene(0);
    Core::UpdateManager::Instance();
    const Engine::TimeSpan step = Engine::TimeSpan::FromSeconds(ScenarioLines::kFrame);
    for (int i = 0; i < kFrames; ++i) {
        lines.Step(1);
        clock->Advance(step);
        transcript.EachSecond(frame);
        if (frame == kPauseFrame) transcript.Device(true);
        if (frame == kResumeFrame) transcript.Device(false);
    }
    transcript.Stop();
    lines.Line("end");
    // The game ends on the scenario's folder, in the platform's teardown
    // order: the routines and tweens, the scenes' objects, then the
    // application container, whose objects store their last values (the
    // exit time) while the folder is still the scenario's.
    Engine::Scheduler::Reset();
    Engine::Tweens::Reset();
    Engine::World::Reset();
    Engine::DI::ProjectContext::Dispose();
    return 0;
}

}  // namespace Game

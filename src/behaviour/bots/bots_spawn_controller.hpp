#pragma once
// BotsSpawnController: spawns the bots of each new level.
//
// At a level's creation (BaseLevelManager::OnLevelCreated) it takes the
// level's objects controller, clears the bots' model, forgets the presets
// and pending spawns of the level before, and for each of the level's bot
// presets in order: registers it with the camera-view test, follows its
// view and creation events, and starts a delayed call of its spawnDelay in
// unscaled time, linked to the preset's object. When the call fires, a
// preset in the camera's view waits until it leaves it; any other spawns at
// once. (Only a preset of the manual camera-view spawn type reports the
// view; others spawn when their delay ends.)
//
// Spawning asks the preset for its unit (CreateUnit); the unit joins the
// model once (a creation the preset reported already added it) and its
// traversal component's OnExit is followed from before it joins (its
// lifecycle starts there): the bot that leaves is despawned by its preset
// and removed from the model.
//
// Presets are held as handles, so a preset destroyed with its level is
// never reached; every subscription is a token the controller holds, and
// Dispose (or the next level) drops them with the pending delayed calls.
#include <memory>
#include <vector>

#include "behaviour/bots/bots_model.hpp"
#include "core/architecture/base_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Level {
class EnemyPreset;
class Level;
class LevelObjectsController;
}  // namespace Level

namespace Behaviour {

class BotTraversalUnitComponent;

class BotsSpawnController : public Architecture::BaseController<std::shared_ptr<BotsModel>> {
public:
    explicit BotsSpawnController(std::shared_ptr<BotsModel> model);
    ~BotsSpawnController() override;

    void Initialize() override;
    void Dispose() override;

    Level::LevelObjectsController* CurrentLevelObjectController() const { return currentLevelObjectController.Get(); }
    bool IsVisible(const Level::EnemyPreset* preset) const;
    bool IsWaitingToSpawn(const Level::EnemyPreset* preset) const;
    int VisiblePresetsCount() const { return static_cast<int>(visiblePresets.size()); }
    int PresetsToSpawnCount() const { return static_cast<int>(presetsToSpawn.size()); }

private:
    struct PresetFollow {
        Engine::Ref<Level::EnemyPreset> preset;
        Engine::Subscription enter;
        Engine::Subscription exit;
        Engine::Subscription created;
        Engine::TweenPtr delayedCall;
    };
    struct BotFollow {
        Engine::Ref<BotTraversalUnitComponent> traversal;
        Engine::Subscription exit;
    };

    void OnLevelCreated(Level::Level* level);
    void ForgetLevel();
    void OnDelayEnded(Level::EnemyPreset* preset);
    void OnOcclusionEnter(Level::EnemyPreset* preset);
    void OnOcclusionExit(Level::EnemyPreset* preset);
    void Spawn(Level::EnemyPreset* preset);
    void OnEnemyCreated(Level::EnemyPreset* preset, Units::Enemy* unit);
    void FollowBot(Units::Enemy* unit);
    void OnBotExit(BotTraversalUnitComponent* traversal);
    PresetFollow* FollowOf(const Level::EnemyPreset* preset);

    Engine::Ref<Level::LevelObjectsController> currentLevelObjectController;
    std::vector<Engine::Ref<Level::EnemyPreset>> visiblePresets;
    std::vector<Engine::Ref<Level::EnemyPreset>> presetsToSpawn;
    std::vector<std::unique_ptr<PresetFollow>> presetFollows;
    std::vector<std::unique_ptr<BotFollow>> botFollows;
    Engine::Subscription levelCreatedSubscription;
};

}  // namespace Behaviour

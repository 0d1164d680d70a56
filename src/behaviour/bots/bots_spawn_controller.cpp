/*
 * Decides when each enemy preset of the current level creates its bot, and follows that bot until
 * it leaves. A preset goes from its delayed call either straight to Spawn or into presetsToSpawn,
 * from which its camera-exit event takes it to Spawn. presetFollows owns each preset's event
 * tokens and pending call, while visiblePresets and presetsToSpawn record where the preset stands.
 * Those three last for one level; botFollows is not cleared at a level change, and its dead
 * entries are swept when the next bot is followed.
 */
#include "behaviour/bots/bots_spawn_controller.hpp"

#include <algorithm>

#include "behaviour/bots/bot_traversal_unit_component.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/object/game_object.hpp"
#include "units/enemy.hpp"

namespace Behaviour {
namespace {

using PresetSet = std::vector<Engine::Ref<Level::EnemyPreset>>;

bool Holds(const PresetSet& set, const Level::EnemyPreset* preset) {
    return std::any_of(set.begin(), set.end(), [preset](const auto& listed) { return listed.Get() == preset; });
}

// Removes the preset; whether it was there.
bool Take(PresetSet& set, const Level::EnemyPreset* preset) {
    return std::erase_if(set, [preset](const auto& listed) { return listed.Get() == preset; }) > 0;
}

}  // namespace

BotsSpawnController::BotsSpawnController(std::shared_ptr<BotsModel> model) : BaseController(std::move(model)) {}

// Covers a controller destroyed without Dispose: the pending calls capture this, so they must be
// killed before the object goes.
BotsSpawnController::~BotsSpawnController() { ForgetLevel(); }

void BotsSpawnController::Initialize() {
    BaseController::Initialize();
    levelCreatedSubscription =
        Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { OnLevelCreated(level); });
}

void BotsSpawnController::Dispose() {
    levelCreatedSubscription.Reset();
    ForgetLevel();
    botFollows.clear();
}

bool BotsSpawnController::IsVisible(const Level::EnemyPreset* preset) const { return Holds(visiblePresets, preset); }
bool BotsSpawnController::IsWaitingToSpawn(const Level::EnemyPreset* preset) const {
    return Holds(presetsToSpawn, preset);
}

// Kills the calls before dropping the follows that hold them. Clearing presetFollows also destroys
// the enter, exit and created tokens, so the old presets' events stop arriving here.
void BotsSpawnController::ForgetLevel() {
    for (const auto& follow : presetFollows)
        if (follow->delayedCall) follow->delayedCall->Kill();
    presetFollows.clear();
    visiblePresets.clear();
    presetsToSpawn.clear();
}

BotsSpawnController::PresetFollow* BotsSpawnController::FollowOf(const Level::EnemyPreset* preset) {
    for (const auto& follow : presetFollows)
        if (follow->preset.Get() == preset) return follow.get();
    return nullptr;
}

void BotsSpawnController::OnLevelCreated(Level::Level* level) {
    Level::LevelObjectsController* objects =
        level != nullptr ? level->gameObject()->GetComponentInChildren<Level::LevelObjectsController>(true) : nullptr;
    currentLevelObjectController = Engine::Ref<Level::LevelObjectsController>(objects);
    // Runs before any preset of the new level is followed, so it can't wipe a bot of that level.
    // It also runs when the level is null or has no objects controller: the old bots go and
    // nothing new is scheduled.
    model->ClearBots();
    // The presets of the level before may be gone: none of them is held on.
    ForgetLevel();
    if (objects == nullptr) return;
    // The loop runs over a copy, so a change to botsPresets during the calls below can't
    // invalidate it.
    const std::vector<Engine::Ref<Level::EnemyPreset>> presets = objects->botsPresets;
    for (const Engine::Ref<Level::EnemyPreset>& ref : presets) {
        Level::EnemyPreset* preset = ref.Get();
        // A preset listed twice is followed once, so it gets a single delayed call.
        if (preset == nullptr || FollowOf(preset) != nullptr) continue;
        preset->RegisterOcclusionObject();
        auto follow = std::make_unique<PresetFollow>();
        follow->preset = ref;
        follow->enter = preset->OnOcclusionEnter.Subscribe([this](Level::EnemyPreset* p) { OnOcclusionEnter(p); });
        follow->exit = preset->OnOcclusionExit.Subscribe([this](Level::EnemyPreset* p) { OnOcclusionExit(p); });
        follow->created = preset->OnEnemyCreated.Subscribe(
            [this](Level::EnemyPreset* p, Units::Enemy* unit) { OnEnemyCreated(p, unit); });
        Engine::Ref<Level::EnemyPreset> handle = ref;
        follow->delayedCall = Engine::Tweens::DelayedCall(
            preset->spawnDelay,
            [this, handle] {
                if (Level::EnemyPreset* p = handle.Get()) OnDelayEnded(p);
            },
            true);
        follow->delayedCall->SetLink(preset->gameObject());
        presetFollows.push_back(std::move(follow));
    }
}

void BotsSpawnController::OnDelayEnded(Level::EnemyPreset* preset) {
    // The call has fired, so its pointer is dropped and ForgetLevel has nothing left to kill for
    // this preset.
    if (PresetFollow* follow = FollowOf(preset)) follow->delayedCall.reset();
    // With a spawnDelay of 2, a preset in view at 2 seconds is queued, and spawns at 5 if that is
    // when it leaves the view. One that entered and left before 2 is no longer in visiblePresets
    // and spawns at 2.
    if (Holds(visiblePresets, preset)) {
        if (!Holds(presetsToSpawn, preset)) presetsToSpawn.emplace_back(preset);
        return;
    }
    Spawn(preset);
}

void BotsSpawnController::OnOcclusionEnter(Level::EnemyPreset* preset) {
    if (!Holds(visiblePresets, preset)) visiblePresets.emplace_back(preset);
}

void BotsSpawnController::OnOcclusionExit(Level::EnemyPreset* preset) {
    // An exit without a recorded enter is ignored. An exit before the delay has ended only clears
    // the visible mark, and OnDelayEnded does the spawning later.
    if (!Take(visiblePresets, preset)) return;
    if (Take(presetsToSpawn, preset)) Spawn(preset);
}

void BotsSpawnController::Spawn(Level::EnemyPreset* preset) {
    // The view no longer matters once the preset spawns: with the enter token gone, it can't
    // return to visiblePresets until a new level follows it afresh.
    if (PresetFollow* follow = FollowOf(preset)) follow->enter.Reset();
    Units::Enemy* unit = preset->CreateUnit();
    // None, or a bot that already left again during its creation.
    if (unit == nullptr || preset->Instance() != unit) return;
    // Harmless when OnEnemyCreated already ran inside CreateUnit, since FollowBot skips a
    // component it already follows.
    FollowBot(unit);
    model->AddBot(unit);  // nothing when its creation already added it
}

void BotsSpawnController::OnEnemyCreated(Level::EnemyPreset*, Units::Enemy* unit) {
    // Followed before it joins the model: its lifecycle starts there, and
    // may reach its exit at once.
    FollowBot(unit);
    model->AddBot(unit);
}

void BotsSpawnController::FollowBot(Units::Enemy* unit) {
    auto* traversal = unit != nullptr ? unit->GetUnitComponent<BotTraversalUnitComponent>() : nullptr;
    // A bot without the component still joins the model, but its exit is not followed, so nothing
    // here despawns it.
    if (traversal == nullptr) return;
    // Entries whose component is gone are swept here, the one place where the list grows.
    std::erase_if(botFollows, [](const auto& f) { return !f->traversal; });
    if (std::any_of(botFollows.begin(), botFollows.end(),
                    [traversal](const auto& f) { return f->traversal.Get() == traversal; }))
        return;
    auto follow = std::make_unique<BotFollow>();
    follow->traversal = Engine::Ref<BotTraversalUnitComponent>(traversal);
    follow->exit = traversal->OnExit.Subscribe([this](BotTraversalUnitComponent* t) { OnBotExit(t); });
    botFollows.push_back(std::move(follow));
}

// Finds the preset by comparing each Instance with the object the component is attached to. A bot
// that no preset of the current level holds is neither despawned nor removed from the model.
void BotsSpawnController::OnBotExit(BotTraversalUnitComponent* traversal) {
    Level::LevelObjectsController* objects = currentLevelObjectController.Get();
    if (objects == nullptr) return;
    Units::BaseObject* bot = traversal->AttachedObject();
    Level::EnemyPreset* owner = nullptr;
    for (const Engine::Ref<Level::EnemyPreset>& ref : objects->botsPresets)
        if (Level::EnemyPreset* preset = ref.Get(); preset != nullptr && preset->Instance() == bot) {
            owner = preset;
            break;
        }
    if (owner == nullptr) return;
    // Read before Despawn, because the preset may give up its instance there and RemoveBot still
    // needs the pointer.
    auto* enemy = owner->Instance();
    // The follow goes after the raise that called this (a removal during a
    // raise only stops later calls).
    std::erase_if(botFollows, [traversal](const auto& f) { return f->traversal.Get() == traversal; });
    owner->Despawn();
    model->RemoveBot(enemy);
}

}  // namespace Behaviour

/*
 * Runs the game's flow around one scene: Start either redirects to another scene or creates the
 * level, and pause, quit and destruction save the player's progress. The pause and quit events,
 * the frame time and the relay object sit in static state that outlives a single GameManager. The
 * subscriptions belong to the instance, and OnDestroy drops them. Start has itself injected before
 * it reads the two managers, and either of them may be null.
 */
#include "core/game/game_manager.hpp"

#include "combat/equipment_dresser.hpp"
#include "core/application/application_events.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/first_level_creation_controller.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "offers/bundles_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/object/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/static_reset.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/main_character_saving.hpp"
#include "units/weapon_holster_component.hpp"
#include "world_map/energy_manager.hpp"

namespace Core {
namespace {

struct RootState {
    Engine::Event<> quit;
    Engine::Event<bool> pause;
    float deltaTime = 0;
    Engine::Ref<Helper::ApplicationEvents::ApplicationEvents> applicationEvents;
};

RootState& State() {
    static RootState state;
    // Registered once, on first use. The reset empties both events, so listeners added before it
    // have to subscribe again.
    static const bool registered = Engine::StaticReset::Register([] {
        state.quit.Clear();
        state.pause.Clear();
        state.deltaTime = 0;
        state.applicationEvents.Reset();
    });
    (void)registered;
    return state;
}

}  // namespace

Engine::Event<>& GameManager::OnApplicationQuitEvent() { return State().quit; }
Engine::Event<bool>& GameManager::OnApplicationPauseEvent() { return State().pause; }
float GameManager::DeltaTime() { return State().deltaTime; }

void GameManager::SaveGeneralPlayerInfo() {
    Inventory::PlayerStorageController::Save();
    Combat::EquipmentDresser::Save();
    Units::MainCharacterSaving::Instance().Save();
    // The three saves above need no level. The holster does, so a missing level manager, level or
    // character ends the method here with those saves already made.
    if (!Level::BaseLevelManager::IsInstanceExist()) return;
    Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    if (level == nullptr) return;
    Units::BaseObject* character = level->currentCharacter.Get();
    if (character == nullptr) return;
    if (auto* holster = character->GetUnitComponent<Units::WeaponHolsterComponent>()) holster->TrySaveData();
}

bool GameManager::CanUnitReceiveDamage(Units::UnitType unitType) const {
    // One shared bit is enough, so a combined unitType passes when any of its types may take
    // damage.
    return (static_cast<int>(receiveDamageUnitsTypes) & static_cast<int>(unitType)) != 0;
}

void GameManager::SetCanUnitReceiveDamage(Units::UnitType unitType, bool value) {
    int mask = static_cast<int>(receiveDamageUnitsTypes);
    // Only the bits of unitType change: from mask 0101, setting 0010 gives 0111, and clearing 0100
    // gives 0001.
    mask = value ? (mask | static_cast<int>(unitType)) : (mask & ~static_cast<int>(unitType));
    receiveDamageUnitsTypes = static_cast<Units::UnitType>(mask);
}

void GameManager::Construct(WorldMap::EnergyManager* energy, Offers::BundlesManager* bundles) {
    energyManager = energy;
    bundlesManager = bundles;
}

void GameManager::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<WorldMap::EnergyManager>(), container.TryResolve<Offers::BundlesManager>());
}

void GameManager::Awake() {
    RootState& s = State();
    // The static reference is empty only before the first relay exists or after it is gone, so a
    // GameManager in a later scene reuses the kept object.
    if (!s.applicationEvents) {
        Engine::GameObject* relay = Engine::GameObject::Create("ApplicationEvents");
        s.applicationEvents = Engine::Ref<Helper::ApplicationEvents::ApplicationEvents>(
            relay->AddComponent<Helper::ApplicationEvents::ApplicationEvents>());
        Engine::SceneManager::DontDestroyOnLoad(relay);
    }
    // Both handlers capture this, so the subscriptions must not outlast the object.
    pauseSubscription =
        Engine::Application::pauseChanged().Subscribe([this](bool pauseStatus) { Application_OnPause(pauseStatus); });
    quitSubscription = Engine::Application::quitting().Subscribe([this] { Application_OnQuit(); });
}

void GameManager::Start() {
    // Comes first because the map check below already reads energyManager.
    GameExtensions::InjectSelf(this);
    const SceneType scene = SceneLoader::GetCurrentScene();
    // A started energy run wins over the return to base, as toBase requires toMap to be false. On
    // the map scene both are false, and no level is created there either.
    const bool toMap = energyManager != nullptr && energyManager->IsEnabled() && energyManager->IsRunStarted() &&
                       scene != SceneType::Map;
    const bool toBase =
        !toMap && Level::LevelToLoadSaveData::IsOnBase() && scene != SceneType::PlayerBase && scene != SceneType::Map;
    if (toMap || toBase) {
        // The change that loaded this scene may still cover it: the redirect
        // waits until it is over (a change asked for while one runs is
        // refused).
        auto redirect = [toMap] {
            // The lambda holds its own copy of toMap because it may run after Start has returned.
            if (toMap)
                SceneLoader::LoadMapSceneByStart();
            else
                SceneLoader::ReloadGame();
        };
        if (SceneLoader::CurrentLoadingStatus() == CurrentLoadingStatus::VisualHidden) {
            redirect();
        } else {
            // Kept in a member so that OnDestroy can cancel a redirect that is still waiting. The
            // handler drops the subscription before redirecting, so it acts on one scene only.
            pendingRedirect = SceneLoader::OnNewSceneShowed().Subscribe([this, redirect](SceneType) {
                pendingRedirect.Reset();
                redirect();
            });
        }
    } else if (scene != SceneType::Map) {
        Level::BaseLevelManager::Instance()->CreateLevel();
    }
    // Cleared after CreateLevel, so the flag keeps its earlier value while the level is created.
    // The redirect paths clear it too.
    Level::FirstLevelCreationController::SetIsFirstLevelCreation(false);
    if (bundlesManager != nullptr) bundlesManager->TryInitialize();
}

// Copied once a frame, so DeltaTime() gives the value of the latest Update, or 0 before the first.
void GameManager::Update() { State().deltaTime = Engine::Time::deltaTime(); }

void GameManager::Application_OnPause(bool pauseStatus) {
    // Saving comes before the event, so listeners run with the progress already stored. A resume
    // raises the event without saving.
    if (pauseStatus) SaveGeneralPlayerInfo();
    OnApplicationPauseEvent().Raise(pauseStatus);
}

void GameManager::Application_OnQuit() {
    SaveGeneralPlayerInfo();
    OnApplicationQuitEvent().Raise();
}

void GameManager::OnDestroy() {
    pauseSubscription.Reset();
    quitSubscription.Reset();
    pendingRedirect.Reset();
    // Leaving a scene saves as well, without a pause or quit having to happen.
    SaveGeneralPlayerInfo();
    // Ends the tweens that target this object, which would otherwise run on after it is gone.
    Engine::Tweens::KillTarget(this);
}

}  // namespace Core

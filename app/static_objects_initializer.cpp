/*
 * Brings the game's static managers up in phases and takes them down again when the default scene
 * is loaded anew. TryInitialize runs phase 1 at once, then starts a coroutine that polls the SDK
 * service (phase 2) and goes on to phase 3 when it is ready or the timeout is over. The flags in
 * State tell the stages apart: isWaiting from the end of phase 1, isInitialized from the start of
 * phase 3, neither before start-up or after TryDispose. TryDispose cancels the wait and clears the
 * flags, so that TryInitialize may run again.
 */
#include "app/static_objects_initializer.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/installers/global_mangers.hpp"
#include "app/item_services.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/modificators/modificators_manager.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "core/application/fyrn_common_project_settings.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/quality/quality_controller.hpp"
#include "core/scene_loading/start_up_settings.hpp"
#include "core/visual/blackout.hpp"
#include "crafting/craft/craft_controller.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/first_level_creation_controller.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "missions/missions_manager.hpp"
#include "offers/vip/vip_manager.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/sdk/nuvokit_controller.hpp"
#include "platform/async/task.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/cartoon_helper.hpp"
#include "progression/experience_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Game {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr const char* kLog = "StaticObjectsInitializer: ";

struct InitializerState {
    bool isInitialized = false;
    bool isWaiting = false;
    bool followsSceneLoads = false;
    Engine::Task<void> routine;
};

// The state is one static object, and the reset writes defaults into it in place, so references
// held by callers, the waiting coroutine among them, stay valid. The static `registered` makes the
// reset handler register once, on the first call.
InitializerState& State() {
    static InitializerState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.routine.Cancel();
        state = InitializerState{};
    });
    (void)registered;
    return state;
}

// Loading the default scene on its own restarts the managers: they are torn down and started
// again. Additive loads and other scenes leave them running. The listener is added only in phase
// 3, so a default scene loaded before that causes no restart.
void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    if (scene.buildIndex() != StaticObjectsInitializer::DEFAULT_SCENE_INDEX || mode != Engine::LoadSceneMode::Single)
        return;
    StaticObjectsInitializer::TryDispose();
    StaticObjectsInitializer::TryInitialize();
}

// Work that does not wait for the SDK; the service made first is the one phase 2 polls. These
// calls are not contained as phase 3's steps are: an exception leaves TryInitialize with both
// flags still false, and no wait is started.
void FirstPhase() {
    Engine::Log::Info(std::string(kLog) + "phase 1");
    Persistence::ApiService::Initialize(std::make_unique<Persistence::NuvoKitController>());
    Persistence::AdsController::ResetManager();
    Inventory::WeaponDataFactory::ResetAll();
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Inventory::ItemsFactory::InitializeStores(AllItemsStores());
    Engine::ObjectPool::SetDefaultNotification(Engine::PoolNotification::None);
    Core::Blackout::SetTemplate(Core::CommonObjectsData::BlackoutTemplate().Get());
    Persistence::AbTestController::Dispose();
    Quality::QualityController::Initialize();
    Persistence::CustomPrefs::SetIsSavingEnabled(true);
    FyrnCommon::Managers::HapticsManager::Instance();
    GlobalMangers::Initialize();
}

// One step of phase 3: logged, and contained so that the next one runs.
void Step(const char* name, const std::function<void()>& step) {
    Engine::Log::Info(std::string(kLog) + "phase 3: " + name);
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(kLog) + name + " failed: " + Engine::Log::Printable(e.what(), 800) +
                           "; start-up goes on");
    } catch (...) {
        Engine::Log::Error(std::string(kLog) + name + " failed; start-up goes on");
    }
}

void FollowOpenedLevel(const std::string& levelKey) {
    WorldMap::LevelLocationsDataHandler::SetLevelToLocation(levelKey);
}

// The order matters where a step reads what an earlier one set up: the opening controller takes
// the locations' infos, and the experience manager the missions' table. A failed step is logged
// and passed over, so reaching the end does not mean that each manager is up.
void ThirdPhase() {
    InitializerState& s = State();
    // Set before the steps, so a TryInitialize called from within one returns at once, and the
    // flag stays set when a step fails.
    s.isInitialized = true;
    using Persistence::AbTestController;
    Step("VersionChangeFixer.Initialize", [] {
        Persistence::VersionChangeFixer::Initialize(
            FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion());
    });
    Step("ModificatorsManager.DisposeStatic", [] { Combat::ModificatorsManager::DisposeStatic(); });
    Step("FirstLevelCreationController.Initialize", [] { Level::FirstLevelCreationController::Initialize(); });
    Step("LevelLocationsDataHandler.Initialize",
         [] { WorldMap::LevelLocationsDataHandler::Initialize(AbTestController::LevelLocationsInfo()); });
    Step("LevelsOpeningController.Initialize", [] {
        // The location service hears of an opened level first: the level is
        // its location's current level before any other listener is told.
        Level::LevelsOpeningController::OnLevelOpened().Remove(&FollowOpenedLevel);
        // With the Remove before it, a second start-up in the same run does not leave the listener
        // added twice.
        Level::LevelsOpeningController::OnLevelOpened().Add(&FollowOpenedLevel);
        Level::LevelsOpeningController::Initialize(WorldMap::LevelLocationsDataHandler::LevelLocationsInfos());
    });
    Step("NonRemovableItemsController.Initialize", [] { Inventory::NonRemovableItemsController::Initialize(); });
    Step("MissionsManager.Initialize", [] { Missions::MissionsManager::Initialize(); });
    Step("WeaponRemoteConfigController.Initialize",
         [] { Combat::WeaponRemoteConfigController::Initialize(AbTestController::WeaponRemoteConfigs()); });
    Step("PlayerStorageController.Initialize", [] { Inventory::PlayerStorageController::Initialize(); });
    Step("ExperienceManager.Initialize",
         [] { Progression::ExperienceManager::Initialize(Missions::MissionsManager::LevelToExperiences()); });
    // The fixer got the build version in the first step; the fixes wait until here, after the
    // item, mission and storage steps.
    Step("VersionChangeFixer.TryFix", [] { Persistence::VersionChangeFixer::TryFix(); });
    Step("EquipmentDresser.Initialize", [] {
        Combat::EquipmentDresser::Initialize();
        // The VIP module's controllers read and change the equipment: they
        // start once it is loaded (once per run).
        if (Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer())
            if (auto* vip = container->TryResolve<Vip::VipManager>()) vip->Initialize();
    });
    Step("CraftController.Initialize", [] { Crafting::CraftController::Initialize(); });
    if (!s.followsSceneLoads) {
        Engine::SceneManager::sceneLoaded().Add(&OnSceneLoaded);
        s.followsSceneLoads = true;
    }
    Engine::Log::Info(std::string(kLog) + "start-up done");
}

// A timeout of 0 or less waits without limit. With a timeout of 10 and a start at 3.0, the first
// poll at 13.0 or later gives up and phase 3 runs all the same. Unscaled time keeps the limit
// independent of the game's time scale.
Engine::Task<void> WaitForSdkThenContinue() {
    InitializerState& s = State();
    const double timeout = Core::StartUpSettings::SdkInitializationTimeout();
    const double start = Engine::Time::unscaledTimeAsDouble();
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    if (api == nullptr || !api->IsInitialized()) Engine::Log::Info(std::string(kLog) + "phase 2: waiting for the SDK");
    // The instance is fetched anew on each round, so a service that appears during the wait is
    // noticed.
    while ((api = Persistence::ApiService::Instance()) == nullptr || !api->IsInitialized()) {
        if (timeout > 0 && Engine::Time::unscaledTimeAsDouble() - start >= timeout) {
            Engine::Log::Warning(std::string(kLog) + "the SDK did not report itself initialised within " +
                                 std::to_string(static_cast<int>(timeout)) +
                                 " s; start-up goes on with the remote defaults");
            break;
        }
        co_await Engine::Delay(StaticObjectsInitializer::SDK_POLL_SECONDS, true);
    }
    s.isWaiting = false;
    ThirdPhase();
}

}  // namespace

void StaticObjectsInitializer::TryInitialize() {
    InitializerState& s = State();
    if (s.isInitialized || s.isWaiting) return;
    FirstPhase();
    // Set before the coroutine starts, because the coroutine clears it: if the SDK is ready at
    // once it may finish within the call below, and setting the flag afterwards would leave it
    // true until a tear-down.
    s.isWaiting = true;
    s.routine = WaitForSdkThenContinue();
}

void StaticObjectsInitializer::TryDispose() {
    InitializerState& s = State();
    Engine::Log::Info(std::string(kLog) + "tear-down");
    // The wait ends first, so that it cannot start phase 3 on managers that are being disposed.
    s.routine.Cancel();
    s.isWaiting = false;
    s.isInitialized = false;
    Inventory::WeaponDataFactory::ResetAll();
    Quality::QualityController::Dispose();
    Crafting::CraftController::Dispose();
    Progression::ExperienceManager::Dispose();
    Level::LevelsOpeningController::Dispose();
    Missions::MissionsManager::Dispose();
    Level::LevelRemotesManager::Dispose();
    WorldMap::LevelLocationsDataHandler::Dispose();
    Inventory::NonRemovableItemsController::Dispose();
    Progression::CartoonHelper::Dispose();
    Level::FirstLevelCreationController::Dispose();
    Persistence::AdsController::ResetManager();
    Engine::SceneManager::sceneLoaded().Remove(&OnSceneLoaded);
    s.followsSceneLoads = false;
}

bool StaticObjectsInitializer::IsInitialized() { return State().isInitialized; }
bool StaticObjectsInitializer::IsWaiting() { return State().isWaiting; }

}  // namespace Game

/*
 * Fills a scene's container with its managers in one straight pass, with no branches. Authored
 * settings come from the installer's own fields, and three remote records come from static calls
 * on the A/B test controller. The container builds the managers later, when it starts, so this
 * function only describes them.
 */
#include "app/installers/universal_installer.hpp"

#include "base/horde_manager.hpp"
#include "base/idle_rewards_manager.hpp"
#include "base/model/horde_siege_config.hpp"
#include "base/model/player_base_reward_chest_config.hpp"
#include "base/model/survivors_data.hpp"
#include "base/model/trading_common_data.hpp"
#include "base/player_base_reward_chest_manager.hpp"
#include "base/survivors_manager.hpp"
#include "base/trading_manager.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "behaviour/model/bots_config.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/helpers/helpers_manager.hpp"
#include "level_objects/random_level_loot_manager.hpp"
#include "offers/fortune_wheel/fortune_wheel_manager.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "progression/level_up_controller.hpp"
#include "units/characters_container.hpp"
#include "units/characters_manager.hpp"
#include "world_map/energy_manager.hpp"

namespace Game {

void UniversalInstaller::InstallBindings(Engine::DI::DiContainer& container) {
    using Persistence::AbTestController;
    // Read once and handed to two managers, at steps 6 and 12, so both work from the same
    // survivors data.
    const Base::SurvivorsData* survivors = survivorsData.Get();
    // The container is registered before the first binding is added, and what is stored is its
    // address, not a copy.
    Core::GameExtensions::SetContainer(&container);                                 // 0
    container.BindInterfacesAndSelfTo<Progression::LevelUpController>().NonLazy();  // 1
    // Unlike the other steps this one binds the class alone, so the manager cannot be requested
    // through an interface.
    container.Bind<Units::CharactersManager>().NonLazy();                           // 2
    // The cast gives the argument the type of a pointer to constant settings, so the manager
    // receives them read-only. The steps below that take authored settings do the same.
    container
        .BindInterfacesAndSelfTo<Base::HordeManager>()  // 3
        .WithArguments(static_cast<const Base::HordeSiegeConfig*>(hordeSiegeConfig.Get()))
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<WorldMap::EnergyManager>()  // 4
        .WithArguments(static_cast<const WorldMap::EnergyConfig*>(energyConfig.Get()))
        .NonLazy();
    container.BindInterfacesAndSelfTo<Units::CharactersContainer>().NonLazy();                       // 5
    container.BindInterfacesAndSelfTo<Base::SurvivorsManager>().WithArguments(survivors).NonLazy();  // 6
    container
        .BindInterfacesAndSelfTo<::Behaviour::BotsManager>()  // 7
        .WithArguments(static_cast<const ::Behaviour::BotsConfig*>(botsConfig.Get()))
        .NonLazy();
    container.BindInterfacesAndSelfTo<Core::HelpersManager>().NonLazy();  // 8
    container
        .BindInterfacesAndSelfTo<Base::PlayerBaseRewardChestManager>()  // 9
        .WithArguments(static_cast<const Base::PlayerBaseRewardChestConfig*>(playerBaseRewardChestConfig.Get()))
        .NonLazy();
    // The template is passed as the reference object itself, not as a raw pointer. The remote
    // record is fetched while this statement runs, ahead of the manager's construction.
    container
        .BindInterfacesAndSelfTo<FortuneWheel::FortuneWheelManager>()  // 10
        .WithArguments(fortuneWheelTemplate, AbTestController::FortuneWheelRemoteInfo())
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<Combat::ColliderSpawner>()  // 11
        .WithArguments(static_cast<const Combat::ColliderSpawnerConfig*>(colliderSpawnerConfig.Get()))
        .NonLazy();
    // Three arguments of different types: authored settings, the remote record and the survivors
    // pointer read above.
    container
        .BindInterfacesAndSelfTo<Base::TradingManager>()  // 12
        .WithArguments(static_cast<const Base::TradingCommonData*>(tradingCommonData.Get()),
                       AbTestController::TradingRemoteInfo(), survivors)
        .NonLazy();
    container
        .BindInterfacesAndSelfTo<Base::IdleRewardsManager>()  // 13
        .WithArguments(AbTestController::IdleRewardsRemoteInfo())
        .NonLazy();
    container.BindInterfacesAndSelfTo<LevelObjects::RandomLevelLootManager>().NonLazy();  // 14
}

}  // namespace Game

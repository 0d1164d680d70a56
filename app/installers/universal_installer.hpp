#pragma once
// UniversalInstaller: fills every scene's container when the scene starts
// (an installer of the scene's SceneContext). Its steps, in order, each a
// single binding made when the container starts; "self and interfaces"
// binds a manager under its class and the interfaces it lists:
//   0. GameExtensions' scene container = this container;
//   1. LevelUpController; 2. CharactersManager;
//   3. HordeManager with the horde siege settings;
//   4. EnergyManager with the energy settings;
//   5. CharactersContainer, also as IMainUnitContainer and
//      IMainUnitUiContainer;
//   6. SurvivorsManager with the survivors; 7. BotsManager with its settings;
//   8. HelpersManager (the notifier of disabled colliders in the update loop
//      while the scene lives);
//   9. PlayerBaseRewardChestManager with its settings;
//   10. FortuneWheelManager with its template and the remote record;
//   11. ColliderSpawner with its settings;
//   12. TradingManager with its settings, the remote record and the
//       survivors;
//   13. IdleRewardsManager with the remote record;
//   14. RandomLevelLootManager.
// The remote records are read when the scene starts, so each scene's
// managers take the values current then.
#include <boost/describe/class.hpp>

#include "base/model/horde_siege_config.hpp"
#include "base/model/player_base_reward_chest_config.hpp"
#include "base/model/survivors_data.hpp"
#include "base/model/trading_common_data.hpp"
#include "behaviour/model/bots_config.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "platform/di/mono_installer.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "world_map/energy_manager.hpp"

namespace Game {

class UniversalInstaller : public Engine::DI::MonoInstaller {
public:
    Engine::Ref<Base::SurvivorsData> survivorsData;
    Engine::Ref<Base::HordeSiegeConfig> hordeSiegeConfig;
    Engine::Ref<WorldMap::EnergyConfig> energyConfig;
    Engine::Ref<Base::PlayerBaseRewardChestConfig> playerBaseRewardChestConfig;
    Engine::Ref<::Behaviour::BotsConfig> botsConfig;
    Engine::Ref<Engine::GameObject> fortuneWheelTemplate;
    Engine::Ref<Combat::ColliderSpawnerConfig> colliderSpawnerConfig;
    Engine::Ref<Base::TradingCommonData> tradingCommonData;

    void InstallBindings(Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(UniversalInstaller, (),
                         (survivorsData, hordeSiegeConfig, energyConfig, playerBaseRewardChestConfig, botsConfig,
                          fortuneWheelTemplate, colliderSpawnerConfig, tradingCommonData),
                         (), ())
};

}  // namespace Game

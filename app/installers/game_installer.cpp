/*
 * Binds the combo streak manager for the scene and, where a template is set, the level's
 * notification manager.
 */
#include "app/installers/game_installer.hpp"

#include "progression/combo_streak_manager.hpp"
#include "progression/model/combo_streak_config.hpp"

namespace Game {

void GameInstaller::InstallBindings(Engine::DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Progression::ComboStreakManager>()
        .WithArguments(static_cast<const Progression::ComboStreakConfig*>(comboStreakConfig.Get()))
        .NonLazy();
    // An unset reference yields null here, so this binding is skipped and the rest of the scene
    // still starts.
    if (const Level::InGameNotificationManager* notifications = inGameNotificationManager.Get())
        container.BindInterfacesAndSelfTo<Level::InGameNotificationManager>()
            .FromComponentInNewPrefab(notifications)
            .NonLazy();
}

}  // namespace Game

#pragma once
// GameInstaller: the game scene's own bindings, after the universal ones:
// the combo streak manager (self and interfaces) with its settings, and the
// level's notification manager (self and its damage-number interface), a
// copy of its template made when the container starts and destroyed with
// it; none without a template.
// MapInstaller: the map scene's installer, which binds nothing.
#include <boost/describe/class.hpp>

#include "level/in_game_notification_manager.hpp"
#include "platform/di/mono_installer.hpp"
#include "platform/object/object.hpp"
#include "progression/model/combo_streak_config.hpp"

namespace Game {

class GameInstaller : public Engine::DI::MonoInstaller {
public:
    Engine::Ref<Progression::ComboStreakConfig> comboStreakConfig;
    Engine::Ref<Level::InGameNotificationManager> inGameNotificationManager;

    void InstallBindings(Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(GameInstaller, (), (comboStreakConfig, inGameNotificationManager), (), ())
};

class MapInstaller : public Engine::DI::MonoInstaller {
public:
    void InstallBindings(Engine::DI::DiContainer&) override {}

    BOOST_DESCRIBE_CLASS(MapInstaller, (), (), (), ())
};

}  // namespace Game

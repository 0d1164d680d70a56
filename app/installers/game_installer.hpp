#pragma once
// GameInstaller: the game scene's own binding, after the universal one: the
// combo streak manager (self and interfaces) with its settings.
// MapInstaller: the map scene's installer, which binds nothing.
#include <boost/describe/class.hpp>

#include "platform/di/mono_installer.hpp"
#include "platform/object/object.hpp"
#include "progression/model/combo_streak_config.hpp"

namespace Game {

class GameInstaller : public Engine::DI::MonoInstaller {
public:
    Engine::Ref<Progression::ComboStreakConfig> comboStreakConfig;

    void InstallBindings(Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(GameInstaller, (), (comboStreakConfig), (), ())
};

class MapInstaller : public Engine::DI::MonoInstaller {
public:
    void InstallBindings(Engine::DI::DiContainer&) override {}

    BOOST_DESCRIBE_CLASS(MapInstaller, (), (), (), ())
};

}  // namespace Game

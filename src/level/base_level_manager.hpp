#pragma once
// BaseLevelManager: the scene's level manager (a scene singleton), which
// creates the scene's level. This is the part that the analytics read (the
// level now running); the level runtime completes it. Test for it with
// IsInstanceExist, which does not create it.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "level/level.hpp"

namespace Level {

class BaseLevelManager : public FyrnCommon::Singleton::Singleton<BaseLevelManager> {
public:
    // The level now running; none before the level is created.
    virtual Level* CurrentLevel() const { return currentLevel.Get(); }
    // Until the level runtime creates levels, whoever creates one sets it.
    void SetCurrentLevel(Level* level) { currentLevel = Engine::Ref<Level>(level); }

    BOOST_DESCRIBE_CLASS(BaseLevelManager, (), (), (), ())

private:
    Engine::Ref<Level> currentLevel;
};

}  // namespace Level

#pragma once
// DebugController: the developer switches (a scene singleton, a developer
// tool). CurrentLevel is the cached level, searched for in the loaded
// scenes when none is cached (or the cached one is gone). IsFreeBuildings
// and IsAnyCodeCorrect are written by the developer menu. SkipCurrentMission
// completes the current story mission, when there is one, with its
// completion flag set, and marks it as skipped from the developer menu.
//
// The keys (breakKeyCode, addExperienceKeyCode, by key name) and
// addedExperience are kept for the developer menu; nothing handles them in
// this build.
#include <boost/describe/class.hpp>
#include <string>

#include "core/singleton/singleton.hpp"

namespace Level {
class Level;
}

namespace DebugCore {

class DebugController : public FyrnCommon::Singleton::Singleton<DebugController> {
public:
    std::string breakKeyCode = "None";
    std::string addExperienceKeyCode = "E";
    int addedExperience = 1;
    bool isDebugModeEnabled = false;

    static ::Level::Level* CurrentLevel();
    static bool IsFreeBuildings();
    static void SetIsFreeBuildings(bool value);
    static bool IsAnyCodeCorrect();
    static void SetIsAnyCodeCorrect(bool value);

    static void SkipCurrentMission();

    BOOST_DESCRIBE_CLASS(DebugController, (), (breakKeyCode, addExperienceKeyCode, addedExperience, isDebugModeEnabled),
                         (), ())
};

}  // namespace DebugCore

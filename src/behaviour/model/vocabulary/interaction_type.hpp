#pragma once
// InteractionType: the kinds of stand-still interaction; keys of the shared
// interaction settings. The name of value 19 begins with the Cyrillic
// capital letter Es (U+0421), as the saved and remote data spell it.
#include <boost/describe/enum.hpp>

namespace Behaviour {

enum class InteractionType : int {
    None = 0,
    PickUpWeapon = 1,
    Looting = 2,
    Fixing = 3,
    FirstAidHeal = 4,
    LockPicking = 5,
    ShowBuildingWindow = 6,
    Gym = 7,
    ReadNote = 8,
    ShowConvertWindow = 9,
    Radio = 10,
    CleaningBike = 11,
    Teleporting = 12,
    Terminal = 13,
    Dialogue = 14,
    Trading = 15,
    DailyMissions = 16,
    IdleReward = 17,
    InGameInbox = 18,
    СodeDoor = 19,
};
BOOST_DESCRIBE_ENUM(InteractionType, None, PickUpWeapon, Looting, Fixing, FirstAidHeal, LockPicking, ShowBuildingWindow,
                    Gym, ReadNote, ShowConvertWindow, Radio, CleaningBike, Teleporting, Terminal, Dialogue, Trading,
                    DailyMissions, IdleReward, InGameInbox, СodeDoor)

}  // namespace Behaviour

#pragma once
// CartoonLevelController: wakes the player character up in the first level
// after the intro cartoon. Initialize (after the base step) does this only
// when the cartoon was shown in this run (CartoonHelper): the character
// starts lying (its SitLayingEnterExit state),
// and after sittingDuration seconds of unscaled time it leaves that state
// with its exit clip. The delayed call is bound to the controller's object,
// so a level destroyed meanwhile cancels it.
#include <boost/describe/class.hpp>

#include "level/base_level_controller.hpp"

namespace Units {
class CharactersManager;
}

namespace Level {

class CartoonLevelController : public BaseLevelController {
public:
    float sittingDuration = 1;

    void Initialize(Level* level, LevelSaver* levelSaver) override;

    BOOST_DESCRIBE_CLASS(CartoonLevelController, (BaseLevelController), (sittingDuration), (), ())

private:
    Units::CharactersManager* charactersManager_ = nullptr;
};

}  // namespace Level

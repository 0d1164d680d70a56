#pragma once
// The level scenario's visit of shop_01's small objects, between the crate
// visit and shop_01's script.
//
// AddCheckPointVisit adds its route steps: from the start the player walks
// west and north through cp_1, then onto the fire floor, where it stands
// until it dies with the crates' stacks in its pockets; it taps the revive
// window's close button (the map is still locked) and the death window's,
// and stands while shop_01 loads again and puts it at cp_1. It walks to the
// lost backpack by the fire floor, stands until its window opens, takes all
// and closes it; stands at the owner's letter until its window opens and
// taps the window's close button; stands at the special chest until its
// needed-items view offers the unlock, taps the unlock button, takes all
// from the window that opens and closes it; walks round the push crate and pushes it
// west onto the floor button until the button is pushed; walks into the
// dark room until it is revealed and stands until its zombie falls; walks
// to the surprise crate and stands until its zombie is out, until that
// zombie falls and until the crate's window opens, takes all, closes it,
// and walks back to the start.
//
// WatchLevelCheckPoints prints, at each level creation, the death record's
// items and the lost backpack's stacks when there are any, and in a level
// with check points each of them (passed or not, its spawn point) and the
// respawn point (the check point the level's record names); each pass with
// the respawn point it leaves; each text the notification manager floats;
// each dark room's switch with its enemies' health bars, and a hit on one
// of its enemies with its health bar; each floor button's change; each
// note read; the lost backpack's placing and, at each close of its window,
// its stacks and the death record's items; and, after a note is read, a
// container opens or a level goes, the events file's "letter_found",
// "letter_shown" and "special_loot_opened" records not printed before.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddCheckPointVisit(LevelRoute& route);

class LevelCheckPointsLines {
public:
    virtual ~LevelCheckPointsLines() = default;
};

std::unique_ptr<LevelCheckPointsLines> WatchLevelCheckPoints(ScenarioLines& lines);

}  // namespace Game

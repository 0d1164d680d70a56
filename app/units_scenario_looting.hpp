#pragma once
// The loot of a dead zombie in the units scenario.
//
// BodyLootLines follows a body from its death on: its loot body's events
// (OnLoot, OnLootAll, OnTextBubblesShown), its looting objects as they
// appear and go, and its outline's runs (which sequence plays, and when it
// ends), checked every update while the loop is locked too.
//
// LootBody walks the player, moved only by the movement stick, to the
// body's first looting object and lets it stand there: the stand-still
// interaction completes and the chest window opens. Its take-all
// (ChestLootWindowController::TakeAll, the window button's action) empties
// the body, and the window is closed. It returns once the window is gone,
// or after a bounded wait, saying which. LootBodyAtOnce does the same
// from where the player stands: the first looting object's window is opened
// as its interaction would open it.
#include <memory>

#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class BaseObject;
class Enemy;
}  // namespace Units

namespace Game {

class BodyLootLines {
public:
    BodyLootLines(ScenarioLines& lines, Units::Enemy& unit);
    ~BodyLootLines();
    BodyLootLines(const BodyLootLines&) = delete;
    BodyLootLines& operator=(const BodyLootLines&) = delete;

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

// While it lives, a chest window that opens (the player stood at a body on
// its way) is looted out and closed at once, with a line, as the player
// would close it, so that the game the window pauses goes on.
class ChestWindowsCloser {
public:
    explicit ChestWindowsCloser(ScenarioLines& lines);
    ~ChestWindowsCloser();
    ChestWindowsCloser(const ChestWindowsCloser&) = delete;
    ChestWindowsCloser& operator=(const ChestWindowsCloser&) = delete;

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

bool LootBody(ScenarioLines& lines, Units::BaseObject& player, Units::Enemy& unit, const AiScenarioStick& stick);
bool LootBodyAtOnce(ScenarioLines& lines, Units::Enemy& unit);

}  // namespace Game

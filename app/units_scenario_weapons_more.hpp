#pragma once
// The weapon-parts part's further steps of the units scenario, on that
// part's floor, each driven by the player's movement stick, its detectors
// and the weapons' attack cycles:
// - a reward weapon laid out by a weapon preset: its first stand-still pick
//   asks the game's ad facade for the SDK stand-in's simulated rewarded ad
//   and ends when the ad closes rewarded; a second pick asks for none;
// - the minigun fires at the zombies the detectors pick until it
//   overheats (its "Overheat" text), keeps its heat over a holster change
//   and cools;
// - a worn axe breaks into its pieces on its last swing;
// - a zombie killed by the cleaver leaves its arm on the cleaver for a
//   moment.
// Lines come from OnPickUp, the facade's OnRewardClose, the attacks'
// fired events, the minigun's OnOverheated, the notification manager's
// OnTextShown, the broken copy's OnMainPartsDrop and the cleaver's held
// part.
#include <glm/vec3.hpp>
#include <vector>

#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"
#include "platform/object/object.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Engine {
class GameObject;
}
namespace Level {
class InGameNotificationManager;
}
namespace Units {
class MainCharacter;
}

namespace Game {

struct WeaponPartsFloor {
    ScenarioLines& lines;
    Units::MainCharacter& player;
    const AiScenarioStick& stick;
    Core::PausedDelayedCallsManager& delayedCalls;
    Level::InGameNotificationManager* notifications;     // the scene's floating texts, or none
    glm::vec3 area;                                      // the floor's centre
    std::vector<Engine::Ref<Engine::GameObject>>& made;  // objects the part destroys at its end
};

void RunMoreWeaponSteps(WeaponPartsFloor& floor);

}  // namespace Game

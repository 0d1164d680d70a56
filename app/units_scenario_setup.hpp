#pragma once
// The setting up that the units scenario's parts share: placing a unit at
// once, a floor under a part's area, the stat rows a weapon's item popup
// shows, and the unit key by which a preset finds an enemy template.
#include <glm/vec3.hpp>
#include <string>

#include "level/model/vocabulary/enemy_type_key.hpp"

namespace Engine {
class GameObject;
}
namespace Inventory {
class IBackpackItem;
}
namespace Units {
class BaseObject;
}

namespace Game {

// Puts a unit at a point at once (the setting up of a part, not a walk).
void PlaceUnit(Units::BaseObject& unit, const glm::vec3& position);

// A floor of `width` by `depth` metres on the ground layer, its top at the
// centre's height.
Engine::GameObject* MakeScenarioFloor(const char* name, const glm::vec3& centre, float width, float depth);

// The stat rows of a weapon item's info popup, as "name value; name
// value", or "" when it has none.
std::string WeaponPopupRows(const Inventory::IBackpackItem& item);

// The unit key of the template's enemy (listed in EnemiesConfig), for a
// preset to spawn it; an empty key without a template or an enemy.
Level::EnemyTypeKey EnemyKeyOf(const Engine::GameObject* enemyTemplate);

}  // namespace Game

/*
 * Makes the two level controllers known to the component registry.
 */
#include "level/objects/level_base_links_types.hpp"

#include "base/building_popups.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "crafting/resources_converter_place_holder.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "level/objects/remote_change_objects_level_controller.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/content_registration.hpp"
#include "units/base_object.hpp"

namespace Level {

void RegisterLevelBaseLinksTypes() {
    // The string is the name the class is registered under, held apart from the C++ name: renaming
    // the class does not change it, so content that uses the old string is unaffected.
    Engine::RegisterComponent<LevelBaseLinksController>("Level.LevelBaseLinksController");
    Engine::RegisterComponent<RemoteChangeObjectsLevelController>("Level.RemoteChangeObjectsLevelController");
}

}  // namespace Level

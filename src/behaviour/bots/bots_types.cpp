/*
 * Ties two content types to fixed string names, which are written out here and so don't follow a
 * rename of the classes.
 */
#include "behaviour/bots/bots_types.hpp"

#include "behaviour/bots/bot_traversal_unit_component.hpp"
#include "behaviour/model/bot_skins_config.hpp"
#include "platform/resources/content_registration.hpp"

namespace Behaviour {

void RegisterBotsTypes() {
    Engine::RegisterComponent<BotTraversalUnitComponent>("Behaviour.Bots.BotTraversalUnitComponent");
    Engine::RegisterSettingsAsset<BotSkinsConfig>("Behaviour.BotSkinsConfig");
}

}  // namespace Behaviour

/*
 * Registers four concrete record types, each under the shared base Units::IOverridingData and a
 * dotted type name of its own, with one call apiece.
 */
#include "behaviour/model/behaviour_model_types.hpp"

#include "behaviour/model/ai_states.hpp"
#include "behaviour/model/bot_traversal_overriding_data.hpp"
#include "behaviour/model/loot_body_overriding_data.hpp"
#include "behaviour/model/patrol_overriding_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Behaviour {

void RegisterBehaviourModelTypes() {
    // The name is a plain string with no link to the C++ type: it starts with Character.Components
    // although the class lives in Behaviour, so renaming or moving the class leaves the registered
    // name as it is.
    Engine::RegisterContentAndJsonRecord<AiBehaviourOverridingData, Units::IOverridingData>(
        "Character.Components.AiBehaviourOverridingData");
    Engine::RegisterContentAndJsonRecord<PatrolOverridingData, Units::IOverridingData>(
        "Character.Components.Patrol.PatrolOverridingData");
    Engine::RegisterContentAndJsonRecord<BotTraversalOverridingData, Units::IOverridingData>(
        "Character.Components.Bots.BotTraversalOverridingData");
    Engine::RegisterContentAndJsonRecord<LootBodyOverridingData, Units::IOverridingData>(
        "Character.Components.LootBody.LootBodyOverridingData");
}

}  // namespace Behaviour

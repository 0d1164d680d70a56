/*
 * Registers the two concrete unlock rules by name under IAvailableType, the base that
 * CraftItemRemoteSettingsList::CreateObject asks for when it turns a saved rule into an object.
 */
#include "crafting/model/crafting_model_types.hpp"

#include "crafting/model/i_available_type.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Crafting {

void RegisterCraftingModelTypes() {
    using namespace Craft::OpenType;
    Engine::RegisterRecord<AlwaysAvailableType, IAvailableType>("Craft.OpenType.AlwaysAvailableType");
    Engine::RegisterRecord<AvailableByExperienceType, IAvailableType>("Craft.OpenType.AvailableByExperienceType");
}

}  // namespace Crafting

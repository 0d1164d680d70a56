#include "crafting/crafting_types.hpp"

#include "crafting/i_available_type.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Crafting {

void RegisterCraftingTypes() {
    using namespace Craft::OpenType;
    Engine::RegisterRecord<AlwaysAvailableType, IAvailableType>("Craft.OpenType.AlwaysAvailableType");
    Engine::RegisterRecord<AvailableByExperienceType, IAvailableType>("Craft.OpenType.AvailableByExperienceType");
}

}  // namespace Crafting

#include "crafting/crafting_types.hpp"

#include "crafting/available_types.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Crafting {

void RegisterCraftingTypes() {
    using namespace Craft::OpenType;
    Engine::RegisterRecord<AlwaysAvailableType, IAvailableType>("Craft.OpenType.AlwaysAvailableType");
    Engine::RegisterRecord<AvailableByExperienceType, IAvailableType>("Craft.OpenType.AvailableByExperienceType");
}

}  // namespace Crafting

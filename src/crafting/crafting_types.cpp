/*
 * Registers the folder's two behaviours as components under string names.
 */
#include "crafting/crafting_types.hpp"

#include "crafting/craft/open_craft_button.hpp"
#include "crafting/resources_converter_place_holder.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Crafting {

void RegisterCraftingTypes() {
    // The name is a literal of its own: renaming the C++ class leaves it unchanged, and anything
    // that looks it up depends on it.
    Engine::RegisterComponent<OpenCraftButton>("Crafting.OpenCraftButton");
    Engine::RegisterComponent<ResourcesConverterPlaceHolder>("Crafting.ResourcesConverterPlaceHolder");
}

}  // namespace Crafting

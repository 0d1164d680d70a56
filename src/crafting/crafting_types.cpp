#include "crafting/crafting_types.hpp"

#include "crafting/craft/open_craft_button.hpp"
#include "crafting/model/i_available_type.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Crafting {

void RegisterCraftingTypes() {
    using namespace Craft::OpenType;
    Engine::RegisterComponent<OpenCraftButton>("Crafting.OpenCraftButton");
}

}  // namespace Crafting

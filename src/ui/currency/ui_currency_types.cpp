#include "ui/currency/ui_currency_types.hpp"

#include "inventory/currency/backpack_currency_item.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/items/armor_items.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/items/backpack_collectable_item.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/backpack_gacha_chest_item.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/gacha_chests_items.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "inventory/open_backpack_button.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/currency/ads_image_with_skip_tickets.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/currency/get_currency_announcer.hpp"
#include "ui/popups/item_ui_elements.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"

namespace Inventory {
namespace {

void RegisterInventoryPart() {
    Engine::RegisterComponent<FyrnCommon::UI::Images::AdsImageWithSkipTickets>(
        "FyrnCommon.UI.Images.AdsImageWithSkipTickets");
    Engine::RegisterComponent<UI::CurrencyButton>("UI.CurrencyButton");
    Engine::RegisterComponent<UI::AddCurrencyButton>("UI.AddCurrencyButton");
    Engine::RegisterComponent<UI::CurrencyBar>("UI.CurrencyBar");
    Engine::RegisterComponent<UI::CurrencyAnnouncerContainer>("UI.CurrencyAnnouncerContainer");
    Engine::RegisterComponent<UI::GetCurrencyAnnouncer>("UI.GetCurrencyAnnouncer");
}

}  // namespace
}  // namespace Inventory

namespace UI {

void RegisterUiCurrencyTypes() { ::Inventory::RegisterInventoryPart(); }

}  // namespace UI

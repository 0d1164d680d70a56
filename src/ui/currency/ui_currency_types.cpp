/*
 * Registers the currency components with the engine, each under a dotted name that spells out its
 * namespace and class. The included component headers supply the complete types that the template
 * calls need.
 */
#include "ui/currency/ui_currency_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/currency/ads_image_with_skip_tickets.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/currency/get_currency_announcer.hpp"

namespace UI {

void RegisterUiCurrencyTypes() {
    // Each name is a string separate from the C++ type, so renaming or moving a class leaves its
    // registered name unchanged until the string is edited too. This first class lives outside the
    // UI namespace, hence its longer name.
    Engine::RegisterComponent<FyrnCommon::UI::Images::AdsImageWithSkipTickets>(
        "FyrnCommon.UI.Images.AdsImageWithSkipTickets");
    Engine::RegisterComponent<UI::CurrencyButton>("UI.CurrencyButton");
    Engine::RegisterComponent<UI::AddCurrencyButton>("UI.AddCurrencyButton");
    Engine::RegisterComponent<UI::CurrencyBar>("UI.CurrencyBar");
    Engine::RegisterComponent<UI::CurrencyAnnouncerContainer>("UI.CurrencyAnnouncerContainer");
    Engine::RegisterComponent<UI::GetCurrencyAnnouncer>("UI.GetCurrencyAnnouncer");
}

}  // namespace UI

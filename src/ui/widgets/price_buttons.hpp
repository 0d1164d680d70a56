#pragma once
// Two buttons of the shop and offer screens.
//
// AvailableInButton: a button that shows when something becomes available;
// SetTimer binds its timer viewer to the timer with the bare time text.
//
// SaleButton: a price button with a sale variant. SetPrice writes the price
// into every default price text and shows the group without a sale;
// SetSalePrice writes the price and the sale price and shows the sale
// group.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Core {
class Timer;
}

namespace UI {

class UiTimerViewer;

class AvailableInButton : public CustomButton {
public:
    Engine::Ref<UiTimerViewer> timerViewer;

    void SetTimer(Core::Timer* timer);

    BOOST_DESCRIBE_CLASS(AvailableInButton, (CustomButton), (timerViewer), (), ())
};

class SaleButton : public CustomButton {
public:
    std::vector<Engine::Ref<Engine::UI::Text>> defaultPriceTexts;
    std::vector<Engine::Ref<Engine::UI::Text>> salePriceTexts;
    Engine::Ref<Engine::GameObject> saleGroup;
    Engine::Ref<Engine::GameObject> withoutSaleGroup;

    void SetPrice(const std::string& price);
    void SetSalePrice(const std::string& price, const std::string& salePrice);

    BOOST_DESCRIBE_CLASS(SaleButton, (CustomButton), (defaultPriceTexts, salePriceTexts, saleGroup, withoutSaleGroup),
                         (), ())

private:
    void ShowSale(bool isSale);
};

}  // namespace UI

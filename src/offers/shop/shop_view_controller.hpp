#pragma once
// ViewController: the shop's views (application-wide, beside the shop
// manager). This is the part the application installer makes: it holds its
// constructor arguments (the shop manager, the currency manager and a
// window-manager getter); the shop's views come with the shop.
#include <memory>
#include <utility>

#include "inventory/currency/currency_manager.hpp"
#include "offers/shop/shop_manager.hpp"
#include "ui/windows/window_manager_getter.hpp"

namespace Shop {

class ViewController {
public:
    ViewController(ShopManager* shopManager, Core::Currency::CurrencyManager* currencyManager,
                   std::shared_ptr<UI::WindowManagerGetter> windowManagerGetter)
        : shopManager(shopManager),
          currencyManager(currencyManager),
          windowManagerGetter(std::move(windowManagerGetter)) {}

    ShopManager* shopManager;
    Core::Currency::CurrencyManager* currencyManager;
    std::shared_ptr<UI::WindowManagerGetter> windowManagerGetter;
};

}  // namespace Shop

#pragma once
// ShopManager: the shop module. This is its first form, with what the
// currency views need: its model's availability and the OnAvailable event,
// raised once when the shop becomes available (the currency bars of
// AfterShop currencies wait for it). The shop issue completes it (its
// availability conditions, its view controller). Bound in the containers
// also as UI::IShopAvailability.
#include "inventory/currency/views/currency_view_services.hpp"
#include "platform/events/event.hpp"

namespace Offers {

class ShopManager : public UI::IShopAvailability {
public:
    struct ShopModel {
        bool isAvailable = false;
        Engine::Event<> OnAvailable;
    };

    explicit ShopManager(bool isShopAvailable) { model.isAvailable = isShopAvailable; }

    const ShopModel& Model() const { return model; }
    // Makes the shop available; the first time raises OnAvailable.
    void SetAvailable() {
        if (model.isAvailable) return;
        model.isAvailable = true;
        model.OnAvailable.Raise();
    }

    bool IsShopAvailable() const override { return model.isAvailable; }
    Engine::Event<>& OnShopAvailable() override { return model.OnAvailable; }

private:
    ShopModel model;
};

}  // namespace Offers

#pragma once
// CurrencyBarController: keeps one CurrencyBar in step with the wallet and
// decides when it shows. A plain object owned by whoever made it (the
// overlay window, the shop and skills windows), which disposes it; its
// destructor disposes it too.
//
// Made with the bar, the wallet, the currency type, an override of the
// show type (None: the currency's own) and whether bar clicks are handled:
// 1. it injects itself (Construct: the currency UI table, the shop manager
//    and the abilities manager, from the containers; without a bound table
//    the currency store is used), keeps the bar and the type
//    and follows the wallet's change of the type;
// 2. the show type is the override, or the UI data's show type when the
//    override is None; it is also the default type;
// 3. the bar shows the currency's icon and current amount;
// 4. Bones while the abilities feature is off: the bar's object is
//    deactivated and the show type becomes None. Otherwise, while the shop
//    is not available yet: the shop's availability is followed, an
//    AfterShop bar is deactivated and marked unavailable, and the bar's
//    click actions are disabled; with the shop available, an AfterShop bar
//    is marked available;
// 5. an Always currency is marked available;
// 6. an AlwaysShown bar is shown (TryShowCurrencyBar);
// 7. with bar clicks handled, each click of the bar raises
//    OnBarClicked(currencyType) (the shop view opens the shop).
// A currency without UI data logs one error and the controller leaves the
// bar alone (it follows nothing).
//
// TryShowCurrencyBar: nothing for None; an available bar's object is
// activated; the bar's show plays with the callback. HideCurrencyBar plays
// the hide; when it ends an available bar's object is set active.
// ShowAndHide(d): the pending hide is dropped, the bar shows, and once its
// show has ended a delayed call of d seconds of real time hides it. A new
// amount is shown; with CurrencyChange it is ShowAndHide for the
// currency's ShowOnChangeDuration, so a second change within the wait
// starts it again. The shop becoming available: the bar's object is
// activated, its click actions enabled, it is marked available and shown
// when AlwaysShown, and the shop is no longer followed. ChangeBarType sets
// the show type (AlwaysShown shows the bar); ResetBarType shows the bar
// when the default type is AlwaysShown, else hides it, and restores the
// default type. Dispose stops following the wallet, the shop and the
// bar's clicks and drops the pending hide; nothing the controller started
// calls it afterwards.
#include <memory>

#include "inventory/model/currency_type.hpp"
#include "inventory/model/currency_ui_data.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Core::Currency {
class CurrencyManager;
class Model;
}  // namespace Core::Currency

namespace Shop {
class ShopManager;
}

namespace Skills {
class PlayerAbilitiesManager;
}

namespace UI {

class CurrencyBar;

class CurrencyBarController : public Engine::DI::IInjectable {
public:
    using Callback = std::function<void()>;

    static Engine::Event<Inventory::CurrencyType>& OnBarClicked();

    CurrencyBarController(CurrencyBar* currencyBar, Core::Currency::CurrencyManager* currencyManager,
                          Inventory::CurrencyType currencyType, Inventory::CurrencyBarShowType overridenCurrencyBarType,
                          bool shouldProcessBarClick);
    ~CurrencyBarController() override;
    CurrencyBarController(const CurrencyBarController&) = delete;
    CurrencyBarController& operator=(const CurrencyBarController&) = delete;

    void Construct(const Inventory::ICurrencyUiItems* currencyUiItems, Shop::ShopManager* shopManager,
                   const Skills::PlayerAbilitiesManager* abilitiesManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    Inventory::CurrencyType CurrencyType() const { return currencyType; }
    Inventory::CurrencyBarShowType CurrencyBarType() const { return currencyBarType; }
    Inventory::CurrencyBarShowType DefaultCurrencyBarType() const { return defaultCurrencyBarType; }
    bool IsAvailable() const { return isAvailable; }
    CurrencyBar* Bar() const { return currencyBar.Get(); }

    void Dispose();
    void EnableCanvas(bool isEnabled);
    void EnableCanvasSorting(bool isEnabled);
    void ChangeBarType(Inventory::CurrencyBarShowType type);
    void ResetBarType();
    void ShowAndHide(float durationToHide);
    void TryShowCurrencyBar(Callback callback = nullptr);
    void HideCurrencyBar();

private:
    void Currency_OnChanged(int amount);
    void Shop_OnAvailable();
    void Bar_OnClick();
    void KillHideTween();
    void SetBarActive(bool isActive);
    // Wraps a callback so that it does nothing once the controller is gone.
    template <class F>
    Callback Guarded(F f) {
        return [alive = std::weak_ptr<int>(lifetime), f]() mutable {
            if (!alive.expired()) f();
        };
    }

    Engine::Ref<CurrencyBar> currencyBar;
    Core::Currency::Model* currencyModel = nullptr;
    Inventory::CurrencyType currencyType;
    const Inventory::ICurrencyUiData* currencyUiData = nullptr;
    Inventory::CurrencyBarShowType defaultCurrencyBarType = Inventory::CurrencyBarShowType::None;
    bool isAvailable = false;
    const Inventory::ICurrencyUiItems* currencyUiItems = nullptr;
    Shop::ShopManager* shopManager = nullptr;
    const Skills::PlayerAbilitiesManager* abilitiesManager = nullptr;
    Engine::TweenPtr hideBarTween;
    Inventory::CurrencyBarShowType currencyBarType = Inventory::CurrencyBarShowType::None;
    bool isFollowingWallet = false;
    bool isFollowingShop = false;
    bool isFollowingBar = false;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace UI

/*
 * Keeps one currency bar in step with the wallet and the shop and decides when it is visible. The
 * constructor resolves the services, subscribes and sets the starting state; after that, wallet
 * changes, the shop's opening and outside calls drive it. currencyBarType is the current display
 * rule and defaultCurrencyBarType the one ResetBarType returns to, while isAvailable tells whether
 * showing may activate the bar's object. Dispose undoes each subscription by its own flag.
 */
#include "ui/currency/currency_bar_controller.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "offers/shop/shop_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"
#include "skills/abilities/player_abilities_manager.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/model/currency_view_services.hpp"

namespace UI {

using Inventory::CurrencyBarAvailableType;
using Inventory::CurrencyBarShowType;

// One event shared by all controllers, so listeners need not know the single bars. The clearing is
// registered once, on the first call, and drops the listeners at a static reset.
Engine::Event<Inventory::CurrencyType>& CurrencyBarController::OnBarClicked() {
    static Engine::Event<Inventory::CurrencyType> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

CurrencyBarController::CurrencyBarController(CurrencyBar* bar, Core::Currency::CurrencyManager* currencyManager,
                                             Inventory::CurrencyType type, CurrencyBarShowType overridenCurrencyBarType,
                                             bool shouldProcessBarClick)
    : currencyBar(bar), currencyType(type) {
    Core::GameExtensions::InjectSelf(this);
    // Fills only what injection left null. The UI table has one more fallback, the CurrencyItems
    // instance, because without it the constructor gives up below.
    if (currencyUiItems == nullptr) currencyUiItems = ResolveFromContainers<Inventory::ICurrencyUiItems>();
    if (shopManager == nullptr) shopManager = ResolveFromContainers<Shop::ShopManager>();
    if (abilitiesManager == nullptr) abilitiesManager = ResolveFromContainers<Skills::PlayerAbilitiesManager>();
    if (currencyUiItems == nullptr) currencyUiItems = Inventory::CurrencyItems::Instance();
    currencyUiData = currencyUiItems != nullptr ? currencyUiItems->GetCurrencyUiData(type) : nullptr;
    // Returns before anything is subscribed, so Dispose has nothing to undo for such a controller.
    if (currencyUiData == nullptr || bar == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            std::string("CurrencyBarController: ") + (bar == nullptr ? "no bar" : "no UI data") + " for the currency " +
            std::string(Engine::EnumName(type)) + "; the bar is left alone");
        return;
    }
    // Without a manager the model stays null: the bar then starts at 0 and follows no changes.
    if (currencyManager != nullptr) {
        currencyModel = &currencyManager->GetModel();
        currencyModel->SubscribeToCurrencyChangedEvent(
            type, Engine::Action<int>(this, &CurrencyBarController::Currency_OnChanged));
        isFollowingWallet = true;
    }

    // None means no override. If the data says CurrencyChange, an override of AlwaysShown gives
    // AlwaysShown, while None gives CurrencyChange.
    currencyBarType = overridenCurrencyBarType != CurrencyBarShowType::None ? overridenCurrencyBarType
                                                                            : currencyUiData->CurrencyBarShowType();
    defaultCurrencyBarType = currencyBarType;
    bar->Initialize(currencyUiData, currencyModel != nullptr ? currencyModel->GetAmount(type) : 0);

    // A missing abilities manager counts as abilities being on, so the bones bar is then treated
    // like the others.
    const bool abilitiesOn = abilitiesManager == nullptr || abilitiesManager->Model().IsEnabled();
    if (type == Inventory::CurrencyType::Bones && !abilitiesOn) {
        SetBarActive(false);
        // With None neither the AlwaysShown test below nor a change of the amount shows the bar.
        // This branch also skips the shop, so its opening will not activate the bar.
        currencyBarType = CurrencyBarShowType::None;
    } else if (shopManager != nullptr && !shopManager->Model().isAvailable) {
        // Until the shop opens clicks are off for each bar that gets here, but only an AfterShop
        // bar is hidden as well.
        shopManager->model.OnAvailable().Add(this, &CurrencyBarController::Shop_OnAvailable);
        isFollowingShop = true;
        if (currencyUiData->CurrencyBarAvailableType() == CurrencyBarAvailableType::AfterShop) {
            SetBarActive(false);
            isAvailable = false;
        }
        bar->EnableClickActions(false);
    } else if (currencyUiData->CurrencyBarAvailableType() == CurrencyBarAvailableType::AfterShop) {
        // Also reached when there is no shop manager, so an AfterShop bar then counts as
        // available.
        isAvailable = true;
    }
    // Stands after the branches because it holds whatever they decided.
    if (currencyUiData->CurrencyBarAvailableType() == CurrencyBarAvailableType::Always) isAvailable = true;
    // For an AfterShop bar whose shop is still closed this leaves the object inactive, since
    // isAvailable is false; Shop_OnAvailable shows it again later.
    if (currencyBarType == CurrencyBarShowType::AlwaysShown) TryShowCurrencyBar();
    if (shouldProcessBarClick && currencyBar) {
        currencyBar->OnClick.Add(this, &CurrencyBarController::Bar_OnClick);
        isFollowingBar = true;
    }
}

CurrencyBarController::~CurrencyBarController() { Dispose(); }

// Overwrites all three services, even with null; the constructor fills the gaps afterwards.
void CurrencyBarController::Construct(const Inventory::ICurrencyUiItems* uiItems, Shop::ShopManager* shop,
                                      const Skills::PlayerAbilitiesManager* abilities) {
    currencyUiItems = uiItems;
    shopManager = shop;
    abilitiesManager = abilities;
}

void CurrencyBarController::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Inventory::ICurrencyUiItems>(), container.TryResolve<Shop::ShopManager>(),
              container.TryResolve<Skills::PlayerAbilitiesManager>());
}

// Can be called repeatedly: every flag is cleared once its subscription is gone, and the
// destructor calls it again.
void CurrencyBarController::Dispose() {
    if (isFollowingWallet && currencyModel != nullptr)
        currencyModel->UnsubscribeFromCurrencyChangedEvent(
            currencyType, Engine::Action<int>(this, &CurrencyBarController::Currency_OnChanged));
    isFollowingWallet = false;
    if (isFollowingShop && shopManager != nullptr)
        shopManager->model.OnAvailable().Remove(this, &CurrencyBarController::Shop_OnAvailable);
    isFollowingShop = false;
    if (isFollowingBar)
        if (CurrencyBar* bar = currencyBar.Get()) bar->OnClick.Remove(this, &CurrencyBarController::Bar_OnClick);
    isFollowingBar = false;
    KillHideTween();
    // Animation callbacks still pending belong to the disposed controller.
    lifetime = std::make_shared<int>(0);
}

void CurrencyBarController::SetBarActive(bool isActive) {
    if (CurrencyBar* bar = currencyBar.Get()) bar->gameObject()->SetActive(isActive);
}

void CurrencyBarController::EnableCanvas(bool isEnabled) {
    if (CurrencyBar* bar = currencyBar.Get()) bar->EnableCanvas(isEnabled);
}

void CurrencyBarController::EnableCanvasSorting(bool isEnabled) {
    if (CurrencyBar* bar = currencyBar.Get()) bar->EnableCanvasSorting(isEnabled);
}

// Leaves the default untouched, and changing away from AlwaysShown does not hide a bar that is
// showing.
void CurrencyBarController::ChangeBarType(CurrencyBarShowType type) {
    currencyBarType = type;
    if (type == CurrencyBarShowType::AlwaysShown) TryShowCurrencyBar();
}

void CurrencyBarController::ResetBarType() {
    // Any default other than AlwaysShown hides the bar, CurrencyChange included; it then waits for
    // the next change.
    if (defaultCurrencyBarType == CurrencyBarShowType::AlwaysShown)
        TryShowCurrencyBar();
    else
        HideCurrencyBar();
    currencyBarType = defaultCurrencyBarType;
}

void CurrencyBarController::KillHideTween() {
    if (hideBarTween) hideBarTween->Kill();
    hideBarTween.reset();
}

void CurrencyBarController::ShowAndHide(float durationToHide) {
    // Stops the earlier countdown, so it cannot hide the bar during the new showing. With a
    // duration of 2 and a bar already shown, calls at 0 and 1.5 seconds hide it at 3.5, not at 2.
    KillHideTween();
    TryShowCurrencyBar(Guarded([this, durationToHide] {
        // Several shows may be pending at once and each callback starts a countdown; killing again
        // here leaves only the latest.
        KillHideTween();
        hideBarTween = Engine::Tweens::DelayedCall(durationToHide, Guarded([this] {
                                                       // The delayed call has run, so its handle is dropped
                                                       // before hiding.
                                                       hideBarTween.reset();
                                                       HideCurrencyBar();
                                                   }),
                                                   true);
        if (CurrencyBar* bar = currencyBar.Get()) hideBarTween->SetLink(bar->gameObject());
    }));
}

// When the type is None or the bar is gone, the callback is dropped without being run, so
// ShowAndHide starts no countdown either.
void CurrencyBarController::TryShowCurrencyBar(Callback callback) {
    if (currencyType == Inventory::CurrencyType::None) return;
    CurrencyBar* bar = currencyBar.Get();
    if (bar == nullptr) return;
    // An unavailable bar keeps its object's active state, though the show is still requested.
    if (isAvailable) bar->gameObject()->SetActive(true);
    bar->Show(false, std::move(callback));
}

void CurrencyBarController::HideCurrencyBar() {
    CurrencyBar* bar = currencyBar.Get();
    if (bar == nullptr) return;
    bar->Hide(Guarded([this] {
        // Runs as the callback of the hide and leaves an available bar's object active: hiding is
        // the animation's work, not a deactivation.
        if (isAvailable) SetBarActive(true);
    }));
}

void CurrencyBarController::Currency_OnChanged(int amount) {
    if (CurrencyBar* bar = currencyBar.Get()) bar->SetAmount(amount);
    // The amount is updated under every display rule, but only CurrencyChange makes the bar appear
    // for a while.
    if (currencyBarType == CurrencyBarShowType::CurrencyChange && currencyUiData != nullptr)
        ShowAndHide(currencyUiData->ShowOnChangeDuration());
}

void CurrencyBarController::Shop_OnAvailable() {
    // The opening is handled once, so the subscription ends here and Dispose will not remove it
    // again.
    if (isFollowingShop && shopManager != nullptr)
        shopManager->model.OnAvailable().Remove(this, &CurrencyBarController::Shop_OnAvailable);
    isFollowingShop = false;
    SetBarActive(true);
    if (CurrencyBar* bar = currencyBar.Get()) bar->EnableClickActions(true);
    // Must be set before TryShowCurrencyBar, which reads it.
    isAvailable = true;
    if (currencyBarType == CurrencyBarShowType::AlwaysShown) TryShowCurrencyBar();
}

// The currency type goes along because the event is shared and listeners could not otherwise tell
// the bars apart.
void CurrencyBarController::Bar_OnClick() { OnBarClicked().Raise(currencyType); }

}  // namespace UI

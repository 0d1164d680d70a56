/*
 * Runs the overlay with the currency bars, the backpack and craft buttons, the settings button and
 * the experience bar. Awake collects the services and subscribes to the buttons and craft events;
 * the first Show builds the bar controllers and starts to follow other windows. Windows with a
 * wish for the currency bars are listed until they hide, and each change of that list lets one of
 * them decide how the bars are drawn. OnDestroy ends the subscriptions before it disposes of the
 * controllers that their handlers use.
 */
#include "ui/hud/universal_window.hpp"

#include <climits>

#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "crafting/craft/craft_controller.hpp"
#include "crafting/craft/open_craft_button.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/open_backpack_button.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ui/experience_bar.hpp"
#include "skills/abilities/player_abilities_manager.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/settings_window.hpp"

namespace UI {

using Inventory::CurrencyBarShowType;
using Inventory::CurrencyType;

// A shown window that has a wish for the currency bars, with the subscription to its hiding.
// Erasing the record also ends the subscription. The window may be destroyed while it is listed,
// so its reference has to be tested at each use.
struct UniversalWindow::TrackedWindow {
    Engine::Ref<BaseWindow> window;
    Engine::Subscription hided;
};

// Constructor and destructor are defaulted here, where TrackedWindow is complete, because
// destroying the list of unique pointers needs the full type.
UniversalWindow::UniversalWindow() = default;
UniversalWindow::~UniversalWindow() = default;

void UniversalWindow::Construct(Core::Currency::CurrencyManager* manager,
                                const Skills::PlayerAbilitiesManager* abilities) {
    currencyManager = manager;
    abilitiesManager = abilities;
}

void UniversalWindow::Inject(const Engine::DI::DiContainer& container) {
    BaseWindow::Inject(container);
    Construct(container.TryResolve<Core::Currency::CurrencyManager>(),
              container.TryResolve<Skills::PlayerAbilitiesManager>());
}

void UniversalWindow::Awake() {
    LowHealthVignetteWindow::Awake();
    // Services already received through Construct or Inject are kept; only a missing one is looked
    // up.
    if (currencyManager == nullptr) currencyManager = ResolveFromContainers<Core::Currency::CurrencyManager>();
    if (abilitiesManager == nullptr) abilitiesManager = ResolveFromContainers<Skills::PlayerAbilitiesManager>();
    if (CustomButton* settings = settingsButton.Get())
        subscriptions.push_back(settings->OnClick.Subscribe([this](CustomButton* b) { SettingsButton_OnClick(b); }));
    // The button group makes way while the backpack window is shown and returns when that window
    // hides.
    if (Inventory::OpenBackpackButton* backpack = backpackButton.Get()) {
        subscriptions.push_back(backpack->OnWindowShown.Subscribe([this] {
            if (BaseAnimation* group = backpackAndCraftButtonsAnimation.Get()) group->Hide(false, nullptr, 0, true);
        }));
        subscriptions.push_back(backpack->OnHided.Subscribe([this] { ShowButtonGroup(); }));
    }
    // These events belong to the craft controller and not to a part of this window, so the stored
    // subscriptions must be dropped in OnDestroy before the captured pointer goes stale.
    subscriptions.push_back(Crafting::CraftController::OnCraftWindowShow().Subscribe(
        [this](BaseWindow*) { UI::Show(showHideAnimationsOnCraftWindow, false, nullptr); }));
    subscriptions.push_back(Crafting::CraftController::OnCraftWindowHided().Subscribe(
        [this] { UI::Hide(showHideAnimationsOnCraftWindow, false, nullptr); }));
}

void UniversalWindow::OnDestroy() {
    LowHealthVignetteWindow::OnDestroy();
    subscriptions.clear();
    windowsWithCustomBarActions.clear();
    // Both kinds are disposed of before either list is cleared. The announcers were built with raw
    // pointers to the bar controllers, which therefore still exist while the announcers are
    // disposed of.
    for (auto& controller : currencyBarControllers) controller->Dispose();
    for (auto& controller : currencyAnnouncerControllers) controller->Dispose();
    currencyBarControllers.clear();
    currencyAnnouncerControllers.clear();
}

void UniversalWindow::ShowButtonGroup() {
    if (BaseAnimation* group = backpackAndCraftButtonsAnimation.Get()) group->Show(false, nullptr, 0, true);
}

void UniversalWindow::Show() {
    const Engine::Ref<UniversalWindow> self(this);
    LowHealthVignetteWindow::Show();
    if (!self) return;
    ShowButtonGroup();
    // Later shows stop here, so the bars and the window subscription are made once. The flag is
    // set before the work, so a nested Show cannot build them twice.
    if (areBarsCreated) return;
    areBarsCreated = true;
    CreateCurrencyBars();
    subscriptions.push_back(WindowManager::OnWindowStartShowing().Subscribe(
        [this](BaseWindow* window) { WindowManager_OnWindowStartShowing(window); }));
}

void UniversalWindow::CreateCurrencyBars() {
    // A missing abilities manager counts as enabled. When abilities are off, the Bones entries
    // leave the list itself, so they get neither a bar nor an error message.
    const bool abilitiesOn = abilitiesManager == nullptr || abilitiesManager->Model().IsEnabled();
    if (!abilitiesOn)
        std::erase_if(currencyBars, [](const CurrencyBarEntry& e) { return e.currencyType == CurrencyType::Bones; });
    const CurrencyBarShowType showType =
        Core::SceneLoader::IsCurrentBaseScene() ? CurrencyBarShowType::AlwaysShown : CurrencyBarShowType::None;
    const Inventory::ICurrencyUiItems* uiItems = ResolveFromContainers<Inventory::ICurrencyUiItems>();
    if (uiItems == nullptr) uiItems = Inventory::CurrencyItems::Instance();
    for (const CurrencyBarEntry& entry : currencyBars) {
        CurrencyBar* original = entry.bar.Get();
        // An entry needs both a bar template and UI data. One that lacks either is logged and
        // skipped, and the remaining entries still get their bars; if both are missing, the
        // message names the template.
        if (uiItems == nullptr || uiItems->GetCurrencyUiData(entry.currencyType) == nullptr || original == nullptr) {
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                std::string("UniversalWindow: the currency ") + std::string(Engine::EnumName(entry.currencyType)) +
                (original == nullptr ? " has no bar template" : " has no UI data") + "; its bar is not made");
            continue;
        }
        Engine::GameObject* made = Engine::Instantiate(original->gameObject(), currencyBarParent.Get(), false);
        auto* bar = made != nullptr ? made->GetComponent<CurrencyBar>() : nullptr;
        if (bar == nullptr) continue;
        auto controller =
            std::make_unique<CurrencyBarController>(bar, currencyManager, entry.currencyType, showType, true);
        // The raw pointer is taken before the move below. Moving the unique pointer does not move
        // the controller, so the announcer's pointer stays valid.
        currencyAnnouncerControllers.push_back(
            std::make_unique<Inventory::CurrencyOnKillAnnouncerController>(controller.get()));
        currencyBarControllers.push_back(std::move(controller));
    }
}

// Gives null for a currency without a controller: before the first Show, after OnDestroy, or when
// its entry was removed or skipped.
CurrencyBarController* UniversalWindow::GetCurrencyBarController(CurrencyType currencyType) const {
    for (const auto& controller : currencyBarControllers)
        if (controller->CurrencyType() == currencyType) return controller.get();
    return nullptr;
}

void UniversalWindow::WindowManager_OnWindowStartShowing(BaseWindow* window) {
    if (window == nullptr || window->CurrencyBarStatus() == UI::CurrencyBarStatus::None) return;
    auto tracked = std::make_unique<TrackedWindow>();
    tracked->window = window;
    tracked->hided = window->OnHided.Subscribe([this](BaseWindow* hidden, bool) { TrackedWindow_OnHided(hidden); });
    windowsWithCustomBarActions.push_back(std::move(tracked));
    ApplyBarRule();
}

void UniversalWindow::TrackedWindow_OnHided(BaseWindow* window) {
    // Removes each record of the window, so one that was listed twice leaves completely. The rule
    // then runs again to pass the bars to the next window or back to their normal state.
    std::erase_if(windowsWithCustomBarActions,
                  [&](const std::unique_ptr<TrackedWindow>& t) { return t->window.Get() == window; });
    ApplyBarRule();
}

// Picks the listed window with the highest sorting order, and the newest one on a tie. The walk
// runs from the newest to the oldest and replaces the choice only for a strictly higher order:
// with orders 10, 20, 20 the last window is taken first and neither of the others beats it.
void UniversalWindow::ApplyBarRule() {
    BaseWindow* chosen = nullptr;
    int highest = INT_MIN;
    for (std::size_t i = windowsWithCustomBarActions.size(); i-- > 0;) {
        BaseWindow* window = windowsWithCustomBarActions[i]->window.Get();
        // A window destroyed without a hide event is dropped here. Erasing at i is fine in a
        // backward walk, since only entries already visited move.
        if (window == nullptr) {
            windowsWithCustomBarActions.erase(windowsWithCustomBarActions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const int order = window->SortingOrder();
        if (chosen == nullptr || order > highest) {
            chosen = window;
            highest = order;
        }
    }
    BaseWindow* ruling = previousWindowWithCustomBarAction.Get();
    // The same living window keeps its rule, and its status is not read again. Two nulls are not
    // enough to stop: a ruling window that was destroyed also reads as null, and its wish must
    // still be undone unless the applied status is None.
    if (chosen == ruling && (chosen != nullptr || appliedStatus == UI::CurrencyBarStatus::None)) return;
    // The old wish is undone before the new one is applied. When one Hide window follows another,
    // the reverse order would end with the canvases enabled again.
    ApplyWish(appliedStatus, false);
    appliedStatus = chosen != nullptr ? chosen->CurrencyBarStatus() : UI::CurrencyBarStatus::None;
    ApplyWish(appliedStatus, true);
    previousWindowWithCustomBarAction = chosen;
}

// Applying and undoing are mirror calls: Hide disables the canvas and undoing it enables it, while
// ShowOverlay switches the canvas sorting on and then off. Other statuses change nothing.
void UniversalWindow::ApplyWish(UI::CurrencyBarStatus status, bool isApplied) {
    for (const auto& controller : currencyBarControllers) {
        if (status == UI::CurrencyBarStatus::Hide)
            controller->EnableCanvas(!isApplied);
        else if (status == UI::CurrencyBarStatus::ShowOverlay)
            controller->EnableCanvasSorting(isApplied);
    }
}

void UniversalWindow::SettingsButton_OnClick(CustomButton* /*button*/) {
    if (WindowManager::IsInstanceExist()) WindowManager::Instance()->ShowWindow<Windows::SettingsWindow>();
}

Progression::ExperienceBar* UniversalWindow::ExperienceBar() const { return experienceBar.Get(); }

glm::vec3 UniversalWindow::ExperienceBarPosition() const {
    const Progression::ExperienceBar* bar = experienceBar.Get();
    // Without a bar the result is the origin, which a caller cannot tell from a bar that really
    // stands there.
    return bar != nullptr ? bar->transform()->position() : glm::vec3(0.0f);
}

CustomButton* UniversalWindow::BackpackButton() const {
    const Inventory::OpenBackpackButton* backpack = backpackButton.Get();
    return backpack != nullptr ? backpack->Button() : nullptr;
}

Engine::UI::RectTransform* UniversalWindow::CraftButtonTutorialRect() const {
    const Crafting::OpenCraftButton* craft = craftButton.Get();
    return craft != nullptr ? craft->RectTransform() : nullptr;
}

void UniversalWindow::ShowExperienceBar(bool isShow) {
    Progression::ExperienceBar* bar = experienceBar.Get();
    if (bar == nullptr) return;
    if (isShow)
        bar->Show(false);
    else
        bar->Hide(false);
}

void UniversalWindow::ChangeCurrencyBarType(CurrencyType currencyType, CurrencyBarShowType showType) {
    // A request for a currency without a controller is dropped, not kept for later, so a call
    // before the bars are made has no effect.
    if (CurrencyBarController* controller = GetCurrencyBarController(currencyType)) controller->ChangeBarType(showType);
}

void UniversalWindow::ResetCurrencyBarType(CurrencyType currencyType) {
    if (CurrencyBarController* controller = GetCurrencyBarController(currencyType)) controller->ResetBarType();
}

void UniversalWindow::ShowCraftButton() {
    BaseAnimation* group = backpackAndCraftButtonsAnimation.Get();
    // The group has to be visible for the button to be seen, but its show is not started again
    // when it is already shown. The backpack button keeps its state.
    if (group != nullptr && !group->IsShow()) group->Show(false, nullptr, 0, true);
    if (Crafting::OpenCraftButton* craft = craftButton.Get()) craft->gameObject()->SetActive(true);
}

void UniversalWindow::ShowBackpackButton() {
    BaseAnimation* group = backpackAndCraftButtonsAnimation.Get();
    if (group != nullptr && !group->IsShow()) group->Show(false, nullptr, 0, true);
    if (Inventory::OpenBackpackButton* backpack = backpackButton.Get()) backpack->gameObject()->SetActive(true);
}

void UniversalWindow::HideCraftBackpackButtonImmediate() {
    // Hiding the group alone would not be enough: ShowCraftButton and ShowBackpackButton bring the
    // whole group back, and the deactivated objects keep the other button out of sight until its
    // own turn.
    if (BaseAnimation* group = backpackAndCraftButtonsAnimation.Get()) group->Hide(true, nullptr, 0, true);
    if (Crafting::OpenCraftButton* craft = craftButton.Get()) craft->gameObject()->SetActive(false);
    if (Inventory::OpenBackpackButton* backpack = backpackButton.Get()) backpack->gameObject()->SetActive(false);
}

}  // namespace UI

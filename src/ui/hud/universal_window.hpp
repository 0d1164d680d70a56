#pragma once
// UniversalWindow: the HUD overlay that stays open over the level, the
// player base and the world map: the settings button, the backpack and
// craft buttons, one currency bar per currency, the experience bar and the
// low-health vignette (LowHealthVignetteWindow). It never pauses the game.
//
// Creation hook (after the window base's): the settings button opens the
// settings window; the backpack button's window hides the button group
// while it is open; the craft window shows showHideAnimationsOnCraftWindow
// while it is open; the vignette's alpha is 0.
//
// Show: the window's show, the button group's show (forced), then, the
// first time, the currency bars: one per entry of currencyBars in order
// (Bones is left out while the abilities feature is off), made from its
// template under currencyBarParent, with a CurrencyBarController (on the
// player base with the show type AlwaysShown, elsewhere with the
// currency's own) and a CurrencyOnKillAnnouncerController over it. A
// currency without UI data logs one error and gets no bar. From then on
// the overlay follows the window manager's OnWindowStartShowing.
//
// The bar rule: every window that starts showing with a CurrencyBarStatus
// other than None is tracked, in the order they started showing, until it
// hides. After every change of that list the ruling window is the one with
// the highest SortingOrder (among equal orders the one that started
// showing last; destroyed windows leave the list). When it differs from the
// window that ruled, the wish applied before is undone (Hide: the bars'
// canvases are enabled again; ShowOverlay: their override sorting is
// switched off), then the new wish is applied (Hide: the canvases are
// disabled; ShowOverlay: the bars draw above the window). The wish applied
// is remembered with the window, so the wish of a window destroyed without
// hiding is undone too (it would otherwise leave the bars hidden for good).
//
// Destruction hook: the window base's, then every event is left (the craft
// window's, the manager's, the tracked windows' and the buttons'), and the
// bar and announcer controllers are disposed.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "inventory/currency_on_kill/currency_on_kill_announcer_controller.hpp"
#include "inventory/model/currency_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/currency_bar_controller.hpp"
#include "ui/model/currency_bar_status.hpp"
#include "ui/windows/low_health_vignette_window.hpp"

namespace Engine::UI {
class RectTransform;
}

namespace Core::Currency {
class CurrencyManager;
}

namespace Inventory {
class OpenBackpackButton;
}

namespace Crafting {
class OpenCraftButton;
}

namespace Progression {
class ExperienceBar;
}

namespace Skills {
class PlayerAbilitiesManager;
}

namespace UI {

class BaseAnimation;
class CustomButton;

// One entry of the overlay's bars: a currency and its bar template.
struct CurrencyBarEntry {
    Inventory::CurrencyType currencyType = Inventory::CurrencyType::None;
    Engine::Ref<CurrencyBar> bar;

    BOOST_DESCRIBE_CLASS(CurrencyBarEntry, (), (currencyType, bar), (), ())
};

class UniversalWindow : public LowHealthVignetteWindow {
public:
    UniversalWindow();
    ~UniversalWindow() override;

    bool ShouldDisableUpdate() const override { return false; }

    // Queries.
    Progression::ExperienceBar* ExperienceBar() const;
    glm::vec3 ExperienceBarPosition() const;
    CustomButton* BackpackButton() const;
    Engine::UI::RectTransform* BackpackButtonTutorialRect() const { return backpackTutorialRect.Get(); }
    Crafting::OpenCraftButton* CraftButton() const { return craftButton.Get(); }
    Inventory::OpenBackpackButton* OpenBackpackButton() const { return backpackButton.Get(); }
    CustomButton* SettingsButton() const { return settingsButton.Get(); }
    BaseAnimation* BackpackAndCraftButtonsAnimation() const { return backpackAndCraftButtonsAnimation.Get(); }
    Engine::UI::RectTransform* CraftButtonTutorialRect() const;
    const std::vector<std::unique_ptr<CurrencyBarController>>& CurrencyBarControllers() const {
        return currencyBarControllers;
    }
    CurrencyBarController* GetCurrencyBarController(Inventory::CurrencyType currencyType) const;
    // The window whose wish the bars follow, or none.
    BaseWindow* RulingWindow() const { return previousWindowWithCustomBarAction.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

    void ShowExperienceBar(bool isShow);
    void ChangeCurrencyBarType(Inventory::CurrencyType currencyType, Inventory::CurrencyBarShowType showType);
    void ResetCurrencyBarType(Inventory::CurrencyType currencyType);
    void ShowCraftButton();
    void ShowBackpackButton();
    void HideCraftBackpackButtonImmediate();

    void Construct(Core::Currency::CurrencyManager* currencyManager,
                   const Skills::PlayerAbilitiesManager* abilitiesManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    BOOST_DESCRIBE_CLASS(UniversalWindow, (LowHealthVignetteWindow), (), (),
                         (backpackAndCraftButtonsAnimation, showHideAnimationsOnCraftWindow, backpackButton,
                          backpackTutorialRect, craftButton, currencyBars, currencyBarParent, experienceBar,
                          settingsButton))

protected:
    Engine::Ref<BaseAnimation> backpackAndCraftButtonsAnimation;
    std::vector<Engine::Ref<BaseAnimation>> showHideAnimationsOnCraftWindow;
    Engine::Ref<Inventory::OpenBackpackButton> backpackButton;
    Engine::Ref<Engine::UI::RectTransform> backpackTutorialRect;
    Engine::Ref<Crafting::OpenCraftButton> craftButton;
    std::vector<CurrencyBarEntry> currencyBars;
    Engine::Ref<Engine::Transform> currencyBarParent;
    Engine::Ref<Progression::ExperienceBar> experienceBar;
    Engine::Ref<CustomButton> settingsButton;

private:
    struct TrackedWindow;

    void CreateCurrencyBars();
    void WindowManager_OnWindowStartShowing(BaseWindow* window);
    void TrackedWindow_OnHided(BaseWindow* window);
    void ApplyBarRule();
    void ApplyWish(UI::CurrencyBarStatus status, bool isApplied);
    void SettingsButton_OnClick(CustomButton* button);
    void ShowButtonGroup();

    Core::Currency::CurrencyManager* currencyManager = nullptr;
    const Skills::PlayerAbilitiesManager* abilitiesManager = nullptr;
    std::vector<std::unique_ptr<CurrencyBarController>> currencyBarControllers;
    std::vector<std::unique_ptr<Inventory::CurrencyOnKillAnnouncerController>> currencyAnnouncerControllers;
    std::vector<std::unique_ptr<TrackedWindow>> windowsWithCustomBarActions;
    Engine::Ref<BaseWindow> previousWindowWithCustomBarAction;
    UI::CurrencyBarStatus appliedStatus = UI::CurrencyBarStatus::None;
    bool areBarsCreated = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace UI

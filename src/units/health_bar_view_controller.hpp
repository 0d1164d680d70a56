#pragma once
// HealthBarViewController: shows a unit's health bar over the unit and, for
// the player, drives the HUD's low-health vignette. It is made when the
// unit spawns with a bar template, and disposed when the unit dies.
//
// The bar is made on first need, and only when the unit has a UI holder,
// from a copy the controller keeps parked in the template's pool from its
// construction; it is refreshed on every health change and shown while the
// health factor is above 0 and at most factorForShow. With a show distance above 0 the
// controller also takes part in the per-frame update (not while the loop is
// locked): the bar shows while the player is within that distance.
//
// The vignette follows the health factor f on every change while the HUD
// overlay is the active window: it shows while f is in the authored range
// (or, with the remote pulse-on-hit logic, while f is at most the remote
// threshold); when it turns off its alpha is reset and it is switched off
// again once the reset completes. While on, it pulses on every change (the
// pulse-on-hit logic) or takes the alpha mapped from the factor range to
// the alpha range, pulsing at or below healthFactorToPulsation. A factor
// range with equal ends gives the top of the alpha range (it was a
// division by zero). On the unit's death the vignette resets and switches
// off.
#include <functional>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "units/unit_bar_slot.hpp"
#include "units/unit_ui.hpp"

namespace UI {
class LowHealthVignetteWindow;
}

namespace Units {

class BaseObject;
class HealthUnitComponent;

class HealthBarViewController : public Core::IUpdate, public IUnitElementController {
public:
    HealthBarViewController(UnitProgressBar* barTemplate, float factorForShow, float distanceToShow, BaseObject* unit);
    ~HealthBarViewController() override;
    HealthBarViewController(const HealthBarViewController&) = delete;
    HealthBarViewController& operator=(const HealthBarViewController&) = delete;

    // Leaves the update loop, stops following the health and removes the
    // bar from the unit's UI. It still hears the unit's death.
    void Dispose();
    void ElementRemoved(UnitUiElement* element) override;
    bool IsIndependenceUpdate() const override { return false; }
    void CustomUpdate(float deltaTime) override;

    UnitProgressBar* Bar() const { return bar.Get(); }
    bool IsVignetteEnabled() const { return isVignetteEnabled; }
    bool IsShownByHealthFactor() const { return isShownByHealthFactor; }
    bool IsDisposed() const { return isDisposed; }

    // The vignette alpha for the health factor: the alpha range's bottom at
    // the factor range's bottom, its top at the factor range's top.
    static float VignetteAlpha(float factor, float factorMin, float factorMax, float alphaMin, float alphaMax);

private:
    void OnHealthCountChanged(HealthUnitComponent* health);
    void OnUnitKilled(BaseObject* unit, BaseObject* killer);
    UnitProgressBar* GetOrCreateBar();
    void UpdateVignette(UI::LowHealthVignetteWindow& overlay, float factor);
    // The HUD overlay open in the scene's window manager, or null.
    static UI::LowHealthVignetteWindow* Overlay();
    float Factor() const;

    Engine::Ref<UnitProgressBar> barTemplate;
    float distanceToShow;
    float factorForShow;
    Engine::Ref<BaseObject> unit;
    Engine::Ref<HealthUnitComponent> healthUnitComponent;
    bool isVignetteEnabled = false;
    bool isShownByHealthFactor = false;
    UnitBarSlot bar;
    Engine::Ref<BaseObject> playerUnit;
    bool isInUpdate = false;
    bool isFollowingHealth = false;
    bool isFollowingDeath = false;
    bool isDisposed = false;
};

}  // namespace Units

/*
 * Shows a unit's health bar for two reasons, low health and nearness of the player, and drives the
 * low-health vignette. Health changes arrive by event and settle the first reason, kept in
 * isShownByHealthFactor; the per-frame update handles distance and stands back while that flag is
 * set, so the two do not fight over the bar. Dispose ends both, but the death handler stays
 * subscribed until the destructor.
 */
#include "units/health_bar_view_controller.hpp"

#include <glm/geometric.hpp>

#include "core/update/update_manager.hpp"
#include "level/current_level.hpp"
#include "platform/object/game_object.hpp"
#include "ui/windows/low_health_vignette_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"

namespace Units {

HealthBarViewController::HealthBarViewController(UnitProgressBar* barTemplate, float factorForShow,
                                                 float distanceToShow, BaseObject* unit)
    : barTemplate(barTemplate), distanceToShow(distanceToShow), factorForShow(factorForShow), unit(unit) {
    if (unit != nullptr) healthUnitComponent = unit->GetUnitComponent<HealthUnitComponent>();
    if (healthUnitComponent) {
        healthUnitComponent->OnHealthCountChanged.Add(this, &HealthBarViewController::OnHealthCountChanged);
        // The flags record what was really subscribed, so that the teardown undoes exactly that.
        isFollowingHealth = true;
        bar.Reserve(this->barTemplate.Get());
    }
    if (this->unit) {
        this->unit->OnUnitKilled.Add(this, &HealthBarViewController::OnUnitKilled);
        isFollowingDeath = true;
    }
    // A distance of 0 or less turns the nearness rule off, and the bar then depends on the health
    // factor alone.
    if (distanceToShow > 0) {
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
        isInUpdate = true;
    }
}

HealthBarViewController::~HealthBarViewController() {
    Dispose();
    // The death subscription outlives Dispose, so a kill after it still resets the vignette. It
    // must end here, because the event would otherwise call a destroyed object.
    if (isFollowingDeath && unit) unit->OnUnitKilled.Remove(this, &HealthBarViewController::OnUnitKilled);
    isFollowingDeath = false;
}

void HealthBarViewController::Dispose() {
    // The destructor calls Dispose again after an explicit call; the cleared flags keep that
    // second pass from unsubscribing twice.
    if (isInUpdate) {
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
        isInUpdate = false;
    }
    if (isFollowingHealth && healthUnitComponent)
        healthUnitComponent->OnHealthCountChanged.Remove(this, &HealthBarViewController::OnHealthCountChanged);
    isFollowingHealth = false;
    // From here on the health and update handlers return at once, so neither can create a new bar
    // after the removal below.
    isDisposed = true;
    bar.Remove();
}

void HealthBarViewController::ElementRemoved(UnitUiElement* element) { bar.Forget(element); }

float HealthBarViewController::Factor() const {
    return healthUnitComponent ? healthUnitComponent->CurrentHealthFactor() : 0.0f;
}

UnitProgressBar* HealthBarViewController::GetOrCreateBar() {
    if (bar) return bar.Get();
    // Callers must expect null: the template, the unit or its health may be absent or gone.
    if (!barTemplate || !unit || !healthUnitComponent) return nullptr;
    UnitProgressBar* made = bar.Create(barTemplate.Get(), unit->UnitObjectUi(), this);
    // A bar made late has missed earlier health changes, so it starts from the present values.
    if (made != nullptr) made->Initialize(healthUnitComponent->CurrentIntHealth(), Factor());
    return made;
}

void HealthBarViewController::OnHealthCountChanged(HealthUnitComponent* health) {
    (void)health;
    if (isDisposed) return;
    UnitProgressBar* shown = GetOrCreateBar();
    if (shown == nullptr || !healthUnitComponent) return;
    float factor = Factor();
    shown->ChangeAmount(healthUnitComponent->CurrentIntHealth(), factor);
    // With factorForShow 0.5, factors 0.4 and 0.5 show the bar, while 0.6 and 0 hide it.
    if (factor > 0 && factor <= factorForShow) {
        isShownByHealthFactor = true;
        shown->TryShow(false);
    } else {
        isShownByHealthFactor = false;
        shown->TryHide(false, false);
    }
    if (!healthUnitComponent || !healthUnitComponent->ShouldShowLowHealthVignette()) return;
    if (UI::LowHealthVignetteWindow* overlay = Overlay()) UpdateVignette(*overlay, factor);
}

UI::LowHealthVignetteWindow* HealthBarViewController::Overlay() {
    // Null, here or for want of an active window, makes the callers leave the vignette alone.
    if (!UI::WindowManager::IsInstanceExist()) return nullptr;
    return UI::WindowManager::Instance()->GetActiveWindow<UI::LowHealthVignetteWindow>();
}

float HealthBarViewController::VignetteAlpha(float factor, float factorMin, float factorMax, float alphaMin,
                                             float alphaMax) {
    // A range of a single point would divide by zero below.
    if (factorMax == factorMin) return alphaMax;
    // Linear mapping without clamping: for factors 0.2 to 0.6 and alphas 0.4 to 0.8, factor 0.3
    // gives 0.4 + 0.25 × 0.4 = 0.5, and 0.7 would give 0.9.
    return alphaMin + (factor - factorMin) / (factorMax - factorMin) * (alphaMax - alphaMin);
}

void HealthBarViewController::UpdateVignette(UI::LowHealthVignetteWindow& overlay, float factor) {
    const HealthUnitComponent& health = *healthUnitComponent;
    const VignetteRemoteInfo& remote = health.VignetteRemoteInfo();
    // The pulsate-on-hit mode compares with a single threshold, the other mode with a factor
    // range.
    bool shouldShow = remote.isPulsateOnHitLogic ? factor <= remote.healthFactorToShowVignette
                                                 : health.HeathFactorsToShowVignette().IsContain(factor);
    // Showing and hiding happen only when the state changes, so repeated health changes on the
    // same side of the limit do not restart them.
    if (shouldShow != isVignetteEnabled) {
        isVignetteEnabled = shouldShow;
        overlay.ShowLowHealthVignette(shouldShow);
        if (!shouldShow) {
            // The callback may run after the window is gone, so it holds a checked reference and
            // not the overlay itself.
            Engine::Ref<UI::LowHealthVignetteWindow> target(&overlay);
            overlay.ResetVignetteAlpha(Units::FadeInfo{0, 0, 0}, [target] {
                if (target) target->ShowLowHealthVignette(false);
            });
            return;
        }
    }
    if (!isVignetteEnabled) return;
    if (remote.isPulsateOnHitLogic) {
        // In this mode each health change that leaves the factor within the threshold asks for a
        // pulse, and the alpha does not follow the factor.
        overlay.PulsateWithFade(health.VignettePulsationOnHitAlphaRange(), health.PulsationOnHitFadeInfo());
        return;
    }
    const auto& factors = health.HeathFactorsToShowVignette();
    const auto& alphas = health.VignetteAlphaRange();
    float alpha = VignetteAlpha(factor, factors.minValue, factors.maxValue, alphas.minValue, alphas.maxValue);
    overlay.SetVignetteAlpha(alpha, factor <= health.HealthFactorToPulsation(), health.FadeInfo(), nullptr);
}

void HealthBarViewController::OnUnitKilled(BaseObject* killed, BaseObject* killer) {
    (void)killed;
    (void)killer;
    if (!healthUnitComponent || !healthUnitComponent->ShouldShowLowHealthVignette()) return;
    UI::LowHealthVignetteWindow* overlay = Overlay();
    if (overlay == nullptr) return;
    // The callback captures the window only and not this, so it does not depend on the controller
    // still existing when the reset ends.
    Engine::Ref<UI::LowHealthVignetteWindow> target(overlay);
    overlay->ResetVignetteAlpha(healthUnitComponent->FadeInfo(), [target] {
        if (target) target->ShowLowHealthVignette(false);
    });
}

void HealthBarViewController::CustomUpdate(float deltaTime) {
    (void)deltaTime;
    // Low health has priority: while it shows the bar, distance must not hide it. At a factor of 0
    // nearness does not bring the bar back either.
    if (isDisposed || !healthUnitComponent || isShownByHealthFactor || Factor() <= 0) return;
    if (!healthUnitComponent->isActiveAndEnabled() || !healthUnitComponent->gameObject()->activeInHierarchy()) return;
    // Searched for only while no character is held, not in each frame.
    if (!playerUnit) playerUnit = Level::FindCurrentLevelCharacter();
    if (!playerUnit) return;
    float distance = glm::distance(playerUnit->TransformPosition(), healthUnitComponent->transform()->position());
    if (distance <= distanceToShow) {
        if (UnitProgressBar* shown = GetOrCreateBar()) {
            shown->TryShow(false);
            shown->ChangeAmount(healthUnitComponent->CurrentIntHealth(), Factor());
        }
    } else if (bar) {
        // Only an existing bar is hidden; none is created just to be out of range.
        bar.Get()->TryHide(false, false);
    }
}

}  // namespace Units

/*
 * Ties the window's buttons to its event and to hiding for as long as it is shown. The click
 * handlers capture the window itself, so their subscriptions are dropped on hiding and on
 * destruction.
 */
#include "world_map/energy/energy_refill_window.hpp"

#include "platform/util/format.hpp"

namespace WorldMap {

void EnergyRefillWindow::Show() {
    UI::BaseWindow::Show();
    // Drops the subscriptions of an earlier Show, since a second set would raise the event twice
    // for one click.
    clicks.clear();
    if (UI::CustomButton* get = getButton.Get())
        clicks.push_back(get->OnClick.Subscribe([this](UI::CustomButton*) { OnRepairButtonClicked.Raise(); }));
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get())
            clicks.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { Hide(nullptr, true); }));
}

void EnergyRefillWindow::Hide(Callback onComplete, bool shouldDestroy) {
    // The base Hide can destroy this window before it returns, so the scope records that and the
    // members are touched afterwards only if the window still exists.
    const Engine::DestructionWatch::Scope scope(watch);
    UI::BaseWindow::Hide(std::move(onComplete), shouldDestroy);
    if (scope.Destroyed()) return;
    clicks.clear();
}

void EnergyRefillWindow::OnDestroy() {
    clicks.clear();
    UI::BaseWindow::OnDestroy();
}

void EnergyRefillWindow::SetEnergyRefillText(float amount) {
    if (refillEnergyText) refillEnergyText->SetText(Engine::Format("GET +{0}", amount));
}

void EnergyRefillWindow::SetLimitText(int current, int max) {
    if (limitText) limitText->SetText(Engine::Format("Limit {0}/{1}", current, max));
}

}  // namespace WorldMap

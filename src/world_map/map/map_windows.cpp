/*
 * Runs the map's HUD window. The settings button is followed from Awake to OnDestroy, the
 * countdown's click only from Show to Hide. Show also records the countdown's resting position,
 * from which later height offsets are measured.
 */
#include "world_map/map/map_windows.hpp"

#include "ui/windows/window_manager.hpp"
#include "windows/settings_window.hpp"
#include "world_map/energy/energy_panel_view.hpp"
#include "world_map/map/timer_view.hpp"

namespace WorldMap {

void MapHudWindow::Awake() {
    UI::BaseWindow::Awake();
    if (UI::CustomButton* button = settingsButton.Get())
        settingsClicked = button->OnClick.Subscribe([](UI::CustomButton*) {
            if (UI::WindowManager::IsInstanceExist())
                UI::WindowManager::Instance()->ShowWindow<Windows::SettingsWindow>();
        });
}

void MapHudWindow::Show() {
    const Engine::Ref<MapHudWindow> self(this);
    UI::BaseWindow::Show();
    // The base Show can end with this window destroyed, so no member is touched until the
    // reference is checked.
    if (!self) return;
    if (nextHordeRect) nextHordeRectOriginalPosition = nextHordeRect->anchoredPosition();
    if (TimerView* view = nextHordeView.Get())
        nextHordeClicked = view->OnClick.Subscribe([this] { OnNextHordeButtonClick.Raise(); });
}

void MapHudWindow::Hide(Callback onComplete, bool shouldDestroy) {
    const Engine::Ref<MapHudWindow> self(this);
    UI::BaseWindow::Hide(std::move(onComplete), shouldDestroy);
    if (self) nextHordeClicked.Reset();
}

void MapHudWindow::OnDestroy() {
    settingsClicked.Reset();
    nextHordeClicked.Reset();
    if (characterInitializer) {
        // Moving the initializer out empties the field before Dispose runs, so a call that comes
        // back here cannot dispose it twice.
        std::unique_ptr<Engine::DI::IDisposable> initializer = std::move(characterInitializer);
        initializer->Dispose();
    }
    UI::BaseWindow::OnDestroy();
}

void MapHudWindow::SetEnergyPanelShown(bool isShown) {
    if (energyPanel) energyPanel->SetActive(isShown);
}

void MapHudWindow::SetNextHordeTime(float seconds) {
    if (TimerView* view = nextHordeView.Get()) view->SetTime(seconds);
}

void MapHudWindow::SetNextHordeTimerHeightOffset(float offset) {
    // Offsets do not add up: from a remembered y of -40, an offset of 30 gives -70 however often
    // it is set, and 0 restores -40.
    if (nextHordeRect) nextHordeRect->SetAnchoredPosition(nextHordeRectOriginalPosition - glm::vec2(0.0f, offset));
}

void MapHudWindow::ShowNextHorde() {
    if (TimerView* view = nextHordeView.Get()) {
        view->gameObject()->SetActive(true);
        view->Show();
    }
}

void MapHudWindow::HideNextHordeView() {
    if (TimerView* view = nextHordeView.Get())
        view->Hide([view = Engine::Ref<TimerView>(view)] {
            // This runs when the hide ends. A view shown again meanwhile keeps its object active,
            // and a destroyed one is skipped.
            if (view && !view->IsShowed()) view->gameObject()->SetActive(false);
        });
}

EnergyPanelView* MapHudWindow::EnergyPanel() const {
    return energyPanel ? energyPanel->GetComponent<EnergyPanelView>() : nullptr;
}

}  // namespace WorldMap

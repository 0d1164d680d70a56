#include "world_map/map/map_windows.hpp"

#include "ui/windows/window_manager.hpp"
#include "windows/settings_window.hpp"
#include "world_map/energy/energy_panel_view.hpp"

namespace WorldMap {

void MapHudWindow::Awake() {
    UI::BaseWindow::Awake();
    if (UI::CustomButton* button = settingsButton.Get())
        settingsClicked = button->OnClick.Subscribe([](UI::CustomButton*) {
            if (UI::WindowManager::IsInstanceExist())
                UI::WindowManager::Instance()->ShowWindow<Windows::SettingsWindow>();
        });
}

void MapHudWindow::OnDestroy() {
    settingsClicked.Reset();
    UI::BaseWindow::OnDestroy();
}

void MapHudWindow::SetEnergyPanelShown(bool isShown) {
    if (energyPanel) energyPanel->SetActive(isShown);
}

EnergyPanelView* MapHudWindow::EnergyPanel() const {
    return energyPanel ? energyPanel->GetComponent<EnergyPanelView>() : nullptr;
}

}  // namespace WorldMap

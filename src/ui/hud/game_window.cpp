/*
 * Starts the HUD parts together with the window and hands the window's size to the mission
 * pointers panel one frame after Start. The holster and panel methods each test their reference
 * first, so a HUD without one of these parts still works.
 */
#include "ui/hud/game_window.hpp"

#include "combat/equipment/equipment_game_ui_panel.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "windows/hud_components.hpp"

namespace UI {

void GameWindow::Start() {
    Engine::Task<void> task = PassScreenSizeNextFrame();
    // Only a task that is still waiting is kept with the window's routines; a finished one has
    // nothing left to run.
    if (!task.IsDone()) AddRoutine(task.State());
}

Engine::Task<void> GameWindow::PassScreenSizeNextFrame() {
    co_await Engine::NextFrame();
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform());
    Windows::MissionPointersPanel* panel = missionPointersPanel.Get();
    if (rect == nullptr || panel == nullptr) co_return;
    const Engine::UI::Rect size = rect->rect();
    panel->SetWidthAndHeight(size.width, size.height);
}

void GameWindow::Show() {
    // The base show can end with this window destroyed. The reference then reads as empty, and no
    // member may be touched.
    const Engine::Ref<GameWindow> self(this);
    BaseWindow::Show();
    if (!self) return;
    ShowWeaponHolster();
    ShowEquipmentPanel();
}

void GameWindow::ShowWeaponHolster() {
    if (BaseAnimation* holster = weaponHolsterAnimation.Get()) holster->Show(false, nullptr, 0, true);
}

void GameWindow::HideWeaponHolsterImmediate() {
    if (BaseAnimation* holster = weaponHolsterAnimation.Get()) holster->Hide(true, nullptr, 0, true);
}

void GameWindow::SetEquipmentPanelActive(bool isActive) {
    if (Combat::EquipmentGameUiPanel* panel = equipmentPanel.Get()) panel->gameObject()->SetActive(isActive);
}

void GameWindow::ShowEquipmentPanel() { SetEquipmentPanelActive(true); }
void GameWindow::HideEquipmentPanel() { SetEquipmentPanelActive(false); }

}  // namespace UI

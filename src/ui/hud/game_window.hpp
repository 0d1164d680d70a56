#pragma once
// GameWindow: the in-level HUD window: the floating joystick, the mission
// pointers, the super-hit button, the weapon holster, the first-aid button
// and the equipment panel. It never pauses the game.
//
// On the first frame after it is created (once the canvas has laid it out)
// it gives its rect's width and height to the mission pointers panel. Show:
// the window's show, then the weapon holster's show (forced) and the
// equipment panel's activation. HideWeaponHolsterImmediate hides the
// holster at once (forced); Show/HideEquipmentPanel activate and deactivate
// the panel's object.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/async/task.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window.hpp"

namespace Combat {
class EquipmentGameUiPanel;
}

namespace Windows {
class FloatingJoystick;
class MissionPointersPanel;
class SuperHitButton;
class WeaponHolsterView;
class UseHealItemButton;
}  // namespace Windows

namespace UI {

class BaseAnimation;

class GameWindow : public BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return false; }

    Windows::FloatingJoystick* FloatingJoystick() const { return floatingJoystick.Get(); }
    Windows::MissionPointersPanel* MissionPointersPanel() const { return missionPointersPanel.Get(); }
    Windows::SuperHitButton* SuperHitButton() const { return superHitButton.Get(); }
    Windows::WeaponHolsterView* WeaponHolsterView() const { return weaponHolsterView.Get(); }
    Windows::UseHealItemButton* UseFirstAidKitButton() const { return useFirstAidKitButton.Get(); }
    BaseAnimation* WeaponHolsterAnimation() const { return weaponHolsterAnimation.Get(); }
    Combat::EquipmentGameUiPanel* EquipmentPanel() const { return equipmentPanel.Get(); }

    void Start() override;
    void Show() override;

    void ShowWeaponHolster();
    void HideWeaponHolsterImmediate();
    void ShowEquipmentPanel();
    void HideEquipmentPanel();

    BOOST_DESCRIBE_CLASS(GameWindow, (BaseWindow), (), (),
                         (weaponHolsterAnimation, floatingJoystick, missionPointersPanel, equipmentPanel,
                          superHitButton, weaponHolsterView, useFirstAidKitButton))

protected:
    Engine::Ref<BaseAnimation> weaponHolsterAnimation;
    Engine::Ref<Windows::FloatingJoystick> floatingJoystick;
    Engine::Ref<Windows::MissionPointersPanel> missionPointersPanel;
    Engine::Ref<Combat::EquipmentGameUiPanel> equipmentPanel;
    Engine::Ref<Windows::SuperHitButton> superHitButton;
    Engine::Ref<Windows::WeaponHolsterView> weaponHolsterView;
    Engine::Ref<Windows::UseHealItemButton> useFirstAidKitButton;

private:
    Engine::Task<void> PassScreenSizeNextFrame();
    void SetEquipmentPanelActive(bool isActive);
};

}  // namespace UI

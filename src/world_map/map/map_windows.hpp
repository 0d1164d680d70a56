#pragma once
// The map scene's windows, as the map controller opens them:
// - MapWindow: the full-screen window under the map's markers; its drag
//   surface (cameraMovementDragController) is where the player drags the
//   map, followed by the map's CameraMovementUiController.
// - MapHudWindow: the map's HUD: the energy panel (an EnergyPanelView on
//   energyPanel's object), shown only while the energy is on, and the
//   countdown to the next horde on the base.
//   Show remembers the countdown's anchored position and follows its
//   click (OnNextHordeButtonClick); Hide leaves it. SetNextHordeTime
//   writes the countdown; SetNextHordeTimerHeightOffset moves it down by
//   the offset from the remembered position; ShowNextHorde and
//   HideNextHordeView show or hide it (its object is active while shown).
//   OnSettingsButtonClicked is declared for the map controller, and no
//   control of the HUD raises it. The HUD's destruction disposes its
//   character initializer, when one is set.
//   Its settings button opens the settings window.
// Neither pauses the game.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/di/container_hooks.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/base_window.hpp"

namespace Map::Ui {
class LocalDragController;
}

namespace WorldMap {

class TimerView;
class EnergyPanelView;

class MapWindow : public UI::BaseWindow {
public:
    Engine::Ref<Map::Ui::LocalDragController> cameraMovementDragController;

    Map::Ui::LocalDragController* CameraMovementDragController() const { return cameraMovementDragController.Get(); }
    bool ShouldDisableUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(MapWindow, (UI::BaseWindow), (cameraMovementDragController), (), ())
};

class MapHudWindow : public UI::BaseWindow {
public:
    Engine::Ref<UI::CustomButton> settingsButton;
    Engine::Ref<Engine::GameObject> energyPanel;
    Engine::Ref<Engine::UI::RectTransform> nextHordeRect;
    Engine::Ref<TimerView> nextHordeView;

    Engine::Event<> OnNextHordeButtonClick;
    Engine::Event<> OnSettingsButtonClicked;

    bool ShouldDisableUpdate() const override { return false; }
    void Awake() override;
    void Show() override;
    void Hide(Callback onComplete = nullptr, bool shouldDestroy = true) override;
    void OnDestroy() override;
    void SetEnergyPanelShown(bool isShown);
    // The view on energyPanel's object; none without one.
    EnergyPanelView* EnergyPanel() const;

    void SetNextHordeTime(float seconds);
    void SetNextHordeTimerHeightOffset(float offset);
    void ShowNextHorde();
    void HideNextHordeView();
    void SetCharacterInitializer(std::unique_ptr<Engine::DI::IDisposable> initializer) {
        characterInitializer = std::move(initializer);
    }

    BOOST_DESCRIBE_CLASS(MapHudWindow, (UI::BaseWindow), (settingsButton, energyPanel, nextHordeRect, nextHordeView),
                         (), ())

private:
    glm::vec2 nextHordeRectOriginalPosition{0.0f};
    std::unique_ptr<Engine::DI::IDisposable> characterInitializer;
    Engine::Subscription settingsClicked;
    Engine::Subscription nextHordeClicked;
};

}  // namespace WorldMap

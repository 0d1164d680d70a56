#pragma once
// The map scene's windows, as the map controller opens them:
// - MapWindow: the full-screen window under the map's markers; its drag
//   area is where the player drags and zooms the map.
// - MapHudWindow: the map's HUD: the settings button opens the settings
//   window; the energy panel (an EnergyPanelView on energyPanel's object)
//   shows only while the energy is on.
// Neither pauses the game.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/base_window.hpp"

namespace WorldMap {

class EnergyPanelView;

class MapWindow : public UI::BaseWindow {
public:
    Engine::Ref<Engine::UI::RectTransform> dragArea;

    bool ShouldDisableUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(MapWindow, (UI::BaseWindow), (dragArea), (), ())
};

class MapHudWindow : public UI::BaseWindow {
public:
    Engine::Ref<UI::CustomButton> settingsButton;
    Engine::Ref<Engine::GameObject> energyPanel;

    bool ShouldDisableUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void SetEnergyPanelShown(bool isShown);
    // The view on energyPanel's object; none without one.
    EnergyPanelView* EnergyPanel() const;

    BOOST_DESCRIBE_CLASS(MapHudWindow, (UI::BaseWindow), (settingsButton, energyPanel), (), ())

private:
    Engine::Subscription settingsClicked;
};

}  // namespace WorldMap

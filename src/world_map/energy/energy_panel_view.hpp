#pragma once
// EnergyPanelView: the energy panel of the map HUD: a bar filled to the
// energy's share of the cap, the text "energy/cap" and the countdown to the
// next unit, whose panel shows only while energy is below the cap. The bar
// tweens to a new value over fillDuration (the tween dies with the panel's
// object). While highlighted (the location window asks for it) the panel
// carries a canvas of its own that overrides the sorting with order
// HIGHLIGHT_SORTING_ON, so it draws and takes pointer events above an open
// window; off, that canvas is destroyed. Windows are root canvases of their
// own orders here (the game's up to 40, the loading windows 100), so the
// highlight's order lies between them. The energy controller drives it.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace WorldMap {

class EnergyPanelView : public Engine::Behaviour {
public:
    static constexpr int HIGHLIGHT_SORTING_ON = 50;
    static constexpr int HIGHLIGHT_SORTING_OFF = 0;

    Engine::Ref<Engine::GameObject> timerPanel;
    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<Engine::UI::Text> progressBarText;
    Engine::Ref<Engine::UI::Image> progressBarFilledImage;
    float fillDuration = 0.4f;

    void SetProgressBarValue(float value, float maxValue);
    // "{0}/{1}".
    void SetProgressBarText(float value, float maxValue);
    // "mm:ss".
    void SetProgressBarTime(float seconds);
    void HighlightPanel(bool isHighlighted);

    bool IsHighlighted() const { return static_cast<bool>(canvas); }
    static std::string ProgressText(float value, float maxValue);
    static std::string TimeText(float seconds);

    BOOST_DESCRIBE_CLASS(EnergyPanelView, (),
                         (timerPanel, timerText, progressBarText, progressBarFilledImage, fillDuration), (), ())

private:
    Engine::Ref<Engine::UI::Canvas> canvas;
};

}  // namespace WorldMap

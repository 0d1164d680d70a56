#pragma once
// PlainWindow: a window with nothing of its own beyond the window base, for
// screens whose template holds all they show (an info panel, a sample);
// whether it pauses the game while open is authored.
#include <boost/describe/class.hpp>

#include "ui/windows/base_window.hpp"

namespace UI {

class PlainWindow : public BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return shouldDisableUpdate; }

    BOOST_DESCRIBE_CLASS(PlainWindow, (BaseWindow), (), (), (shouldDisableUpdate))

protected:
    bool shouldDisableUpdate = false;
};

}  // namespace UI

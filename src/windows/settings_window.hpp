#pragma once
// SettingsWindow: the settings window, opened by the overlay's settings
// button (WindowManager::ShowWindow). Its rows (sound, music, haptics,
// quality, frame rate, privacy, support, social pages) are the button
// family's components in its template; the window pauses the game while it
// is open.
#include <boost/describe/class.hpp>

#include "ui/windows/base_window.hpp"

namespace Windows {

class SettingsWindow : public UI::BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return true; }

    BOOST_DESCRIBE_CLASS(SettingsWindow, (UI::BaseWindow), (), (), ())
};

}  // namespace Windows

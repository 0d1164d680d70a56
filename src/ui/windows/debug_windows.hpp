#pragma once
// The developer windows that the window manager names: DebugWindow, the
// developer debug window it opens on the touch gate's debug request, and
// TabsDebugWindow, the developer tabs window that its hide-all-UI switch
// leaves visible. The debug menu (the game windows subsystem) builds their
// content; here they are plain windows. Neither pauses the game by itself:
// the manager holds the debug window's update lock.
#include <boost/describe/class.hpp>

#include "ui/windows/base_window.hpp"

namespace Windows {

class DebugWindow : public UI::BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(DebugWindow, (UI::BaseWindow), (), (), ())
};

class TabsDebugWindow : public UI::BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(TabsDebugWindow, (UI::BaseWindow), (), (), ())
};

}  // namespace Windows

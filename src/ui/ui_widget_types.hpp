#pragma once

namespace UI {

// Registers the widgets: texts, lockables, timers, progress bars, sliders,
// counters and layout helpers.
void RegisterUiWidgetTypes();

}  // namespace UI

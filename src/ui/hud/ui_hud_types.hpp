#pragma once

namespace UI {

// Registers the content and saved types of this folder.
void RegisterUiHudTypes();

}  // namespace UI

#pragma once
// Registers the UI content types of the platform ("Engine.UI.Image", ...).
namespace Engine::UI {
void RegisterUiTypes();
}

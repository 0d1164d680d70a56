#pragma once
// Registers the content types of the UI framework.
namespace UI {
void RegisterUiTypes();
}

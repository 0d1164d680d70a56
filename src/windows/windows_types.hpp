#pragma once
// Registers the content types of the HUD windows.
namespace Windows {
void RegisterWindowsTypes();
}

#pragma once

namespace Windows {

// Registers the content and saved types of this folder.
void RegisterWindowsTypes();

}  // namespace Windows

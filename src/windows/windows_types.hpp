#pragma once
// The game windows' types that content names.
namespace Windows {

void RegisterWindowsTypes();

}  // namespace Windows

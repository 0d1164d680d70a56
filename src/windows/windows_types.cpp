#include "windows/windows_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "windows/floating_joystick.hpp"

namespace Windows {

void RegisterWindowsTypes() { Engine::RegisterComponent<FloatingJoystick>("Windows.FloatingJoystick"); }

}  // namespace Windows

#pragma once
// The device's input-script lines, as a phone's operating system sends
// them to the application (platform/device/application.hpp):
// - "<seconds> pause": the application goes to the background;
// - "<seconds> resume": it comes back;
// - "<seconds> quit": it is about to end.
// None takes words.
namespace Game {

void RegisterDeviceCommands();

}  // namespace Game

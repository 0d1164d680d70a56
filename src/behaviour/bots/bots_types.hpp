#pragma once

namespace Behaviour {

// Registers the content types of the rival bots (this folder and the bots'
// settings of the behaviour model).
void RegisterBotsTypes();

}  // namespace Behaviour

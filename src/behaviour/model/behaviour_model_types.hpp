#pragma once

namespace Behaviour {

// Registers the saved and remote types of this folder.
void RegisterBehaviourModelTypes();

}  // namespace Behaviour

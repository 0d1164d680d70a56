#pragma once

namespace Behaviour {

// Registers the content and saved types of this folder.
void RegisterBehaviourTypes();

}  // namespace Behaviour

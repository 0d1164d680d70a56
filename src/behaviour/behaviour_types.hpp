#pragma once
// Registers the content types of unit behaviour and interaction.
namespace Behaviour {
void RegisterBehaviourTypes();
}

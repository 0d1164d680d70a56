#pragma once
namespace Base {

// Registers the records of the player base that data may name.
void RegisterBaseTypes();

}  // namespace Base

#pragma once
// Registers the content types of the application core.
namespace Core {
void RegisterCoreTypes();
}

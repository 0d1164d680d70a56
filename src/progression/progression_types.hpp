#pragma once
// Registers the content types of tutorial and progression.
namespace Progression {
void RegisterProgressionTypes();
}

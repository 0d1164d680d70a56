#pragma once
// Registers the content types of the render stand-ins.
namespace Engine {
void RegisterRenderTypes();
}

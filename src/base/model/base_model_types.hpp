#pragma once

namespace Base {

// Registers the content and saved types of this folder.
void RegisterBaseModelTypes();

}  // namespace Base

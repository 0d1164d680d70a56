#pragma once

namespace Skills {

// Registers the content and saved types of this folder.
void RegisterSkillsTypes();

}  // namespace Skills

#pragma once
// The content and record types of the skills: the spell-book store and the
// spell-book item kind.
namespace Skills {

void RegisterSkillsTypes();

}  // namespace Skills

#pragma once
// The content tool (hordefall-content): the authoring commands, carried out
// on a content folder's JSON.
//
//   hordefall-content [--content DIR] fill LEVEL
//     LEVEL is a level template (levels/Shop01, or its file inside the
//     folder's templates/). The level's controllers are listed in the
//     level, each fills its authored lists, and every saved object with an
//     empty or repeated key gets a new unique key (the first holder keeps
//     its key). The file is written back in the content form when it
//     changed; a second run changes nothing.
//   hordefall-content [--content DIR] check
//     every level under templates/levels/ as fill would leave it: prints
//     what differs and answers 1 when anything does.
//   hordefall-content [--content DIR] export LEVEL
//     prints the level's "levels_difficulty" record ({"infos": [one
//     level's record]}, the engine JSON form the remote value holds): the
//     remote entries of its placed objects as the level-template tools
//     export them (level/objects/level_objects_level_helpers.hpp), with the
//     level's multipliers at 1. Writes nothing.
//   hordefall-content [--content DIR] paste LEVEL FILE
//     reads such a record from FILE, takes its entry of the level's key and
//     pastes it into the level's objects through the same tools, then writes
//     into the level's file what changed: an object's activity (also of a
//     placed template's instance) and the authored fields of the enemy
//     presets, looting objects, fixable objects, upgradable objects and
//     damage zones (notes and blackout rooms change only their activity).
//     Pasting the export of a level changes nothing. Values with no authored field
//     (a weapon preset's right to create its weapon) and objects inside
//     another template are reported, not written. A record without an entry
//     of the level is an error.
//
// A path outside the content folder, a file that is missing or does not
// parse (a level, or the record to paste), and a template the content
// reader refuses are one error naming the file; nothing is written then. An object placed through another
// template takes its key from that template: a key fill would have to
// change there is reported, not written.
#include <iosfwd>
#include <string>
#include <vector>

namespace ContentTool {

// Runs one command line (without the program's name); 0 on success, 1 on
// differences (check) or errors, 2 on a bad command line.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ContentTool

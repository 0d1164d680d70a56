#pragma once
// The remote records the units scenario runs on, taken at its start as the
// game's start-up takes them: the SDK's delivery is built as it builds it
// (the content pack's remote defaults, then the override file in the data
// folder), its weapon records ("weapons_remote_configs") and clothes
// coefficients ("clothes_remote_configs") go into the SDK's live record,
// the remote records parsed from an earlier one are dropped, and the
// weapons' remote configuration is read from the live record as the
// start-up's step reads it. From then on every equip of the run takes the
// weapon records of the holder's unit type, and the weapons' stat rows show
// them. The other remote values stay as the live record holds them (at
// their defaults in a run of its own): the scenario's courses are set on
// the player's default difficulty, its holster's default slots and the
// rest.
namespace Game {

class ScenarioLines;

// Applies the delivered records and prints the weapon records: one line per
// weapon and unit type with the kinds of its overriding records, and the
// player's fist record (or "remote weapon records: none").
void ApplyDeliveredRemoteRecords(ScenarioLines& lines);

}  // namespace Game

#pragma once
// The data folder of a scenario run (hordefall --scenario ...): a scenario
// writes saved keys (health, weapons, slots, flags) as the game does, and
// must never write them into a player's saved data. It runs on the folder
// given with --data-dir, or on a new temporary folder
// ($TMPDIR/hordefall-scenario-XXXXXX) that is removed with everything in
// it when this object goes; remove it only after the key-value store is
// closed (Engine::Platform::Reset).
#include <filesystem>
#include <string>

namespace Game {

class ScenarioDataDirectory {
public:
    // Uses `given`, or makes a temporary folder when it is empty; throws
    // std::runtime_error when that cannot be made.
    explicit ScenarioDataDirectory(const std::string& given);
    ~ScenarioDataDirectory();
    ScenarioDataDirectory(const ScenarioDataDirectory&) = delete;
    ScenarioDataDirectory& operator=(const ScenarioDataDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsTemporary() const { return temporary_; }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

}  // namespace Game

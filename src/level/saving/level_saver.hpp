#pragma once
// LevelSaver: the keeper of a running level's saved record. The level makes
// it with its save settings and the two functions that read and write the
// level's record, and disposes it with the level.
#include <functional>
#include <memory>

#include "level/model/level_save_data.hpp"
#include "level/model/level_save_info.hpp"

namespace Level {

class Level;

class LevelSaver {
public:
    using ReadRecord = std::function<std::shared_ptr<LevelSaveData>()>;
    using WriteRecord = std::function<void(const std::shared_ptr<LevelSaveData>&)>;

    LevelSaver(Level* level, LevelSaveInfo levelSaveInfo, ReadRecord read, WriteRecord write);
    LevelSaver(const LevelSaver&) = delete;
    LevelSaver& operator=(const LevelSaver&) = delete;
    ~LevelSaver();

    const LevelSaveInfo& SaveInfo() const { return levelSaveInfo_; }
    bool IsDisposed() const { return isDisposed_; }
    // Lets go of the level and the record functions; once only.
    void Dispose();

private:
    Level* level_;
    LevelSaveInfo levelSaveInfo_;
    ReadRecord read_;
    WriteRecord write_;
    bool isDisposed_ = false;
};

}  // namespace Level

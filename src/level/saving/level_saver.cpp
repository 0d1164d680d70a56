#include "level/saving/level_saver.hpp"

#include <utility>

namespace Level {

LevelSaver::LevelSaver(Level* level, LevelSaveInfo levelSaveInfo, ReadRecord read, WriteRecord write)
    : level_(level), levelSaveInfo_(levelSaveInfo), read_(std::move(read)), write_(std::move(write)) {}

LevelSaver::~LevelSaver() { Dispose(); }

void LevelSaver::Dispose() {
    if (isDisposed_) return;
    isDisposed_ = true;
    level_ = nullptr;
    read_ = nullptr;
    write_ = nullptr;
}

}  // namespace Level

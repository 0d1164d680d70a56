/*
 * Keeps a weak handle beside the raw saver pointer so that late writes can tell whether the saver
 * still exists.
 */
#include "level/objects/base_objects_helper.hpp"

#include "level/saving/level_saver.hpp"

namespace Level {

BaseObjectsHelper::BaseObjectsHelper(LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : levelSaver(levelSaver), levelRemoteInfo(levelRemoteInfo) {
    if (levelSaver != nullptr) saverHandle = levelSaver->Handle();
}

LevelSaver* BaseObjectsHelper::LiveSaver() const {
    // Gives null for an expired handle and for one never set.
    const std::shared_ptr<LevelSaver* const> saver = saverHandle.lock();
    return saver ? *saver : nullptr;
}

}  // namespace Level

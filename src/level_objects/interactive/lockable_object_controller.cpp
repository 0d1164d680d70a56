/*
 * Holds a one-way open flag and tells subscribers when it is set.
 */
#include "level_objects/interactive/lockable_object_controller.hpp"

namespace LevelObjects {

void LockableObjectController::Initialize(const std::string& connectedObjectAnalyticKey, int uniqIndex) {
    analyticKey = std::to_string(uniqIndex) + "_" + connectedObjectAnalyticKey;
}

void LockableObjectController::ForceUnlock(bool isFromInitialize) {
    if (!isUnLocked_) Unlock(isFromInitialize);
}

void LockableObjectController::Unlock(bool isFromInitialize) {
    // Set before the event, so handlers already see IsUnLocked() as true. ForceUnlock checks the
    // flag first; this method does not.
    isUnLocked_ = true;
    OnUnLocked.Raise(*this, isFromInitialize);
}

}  // namespace LevelObjects

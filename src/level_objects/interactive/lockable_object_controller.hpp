#pragma once
// LockableObjectController: the base of the locks that stand between the
// player and a level object (a looting object, a fixable object): whether
// it is open, and the moment it opens. A lock starts locked and never locks
// again; its open state is not saved by the lock: the owning object saves
// the indexes of its opened locks and forces them open on a restore.
//
// Initialize(key, index) is called by the owner for each lock it waits for
// (the analytics key becomes "<index>_<key>"). ForceUnlock opens a lock
// that is still locked (from a save, or when the owner does not wait for
// its locks); Unlock opens it and raises OnUnLocked(lock, isFromInitialize).
// A concrete lock decides when to Unlock.
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace LevelObjects {

class LockableObjectController : public Engine::Behaviour {
public:
    Engine::Event<LockableObjectController&, bool> OnUnLocked;

    bool IsUnLocked() const { return isUnLocked_; }
    const std::string& AnalyticKey() const { return analyticKey; }

    virtual void Initialize(const std::string& connectedObjectAnalyticKey, int uniqIndex);
    void ForceUnlock(bool isFromInitialize);

protected:
    virtual void Unlock(bool isFromInitialize);

    std::string analyticKey;

private:
    bool isUnLocked_ = false;
};

}  // namespace LevelObjects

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
//
// FollowLocks: an owner's start over its locks: each lock still locked is
// followed once (kept in `followed`, its OnUnLocked calling `handler` on
// `owner`) and initialised with the owner's analytics key and its index.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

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

template <class Owner>
void FollowLocks(const std::vector<Engine::Ref<LockableObjectController>>& locks,
                 std::vector<Engine::Ref<LockableObjectController>>& followed, const std::string& analyticKey,
                 Owner* owner, void (Owner::*handler)(LockableObjectController&, bool)) {
    for (std::size_t i = 0; i < locks.size(); ++i) {
        LockableObjectController* lock = locks[i].Get();
        if (lock == nullptr || lock->IsUnLocked()) continue;
        const bool isFollowed =
            std::any_of(followed.begin(), followed.end(), [lock](const auto& held) { return held.Get() == lock; });
        if (!isFollowed) {
            followed.emplace_back(lock);
            lock->OnUnLocked.Add(owner, handler);
        }
        lock->Initialize(analyticKey, static_cast<int>(i));
    }
}

}  // namespace LevelObjects

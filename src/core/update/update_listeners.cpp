/*
 * Keeps the enabled listeners in one vector behind a single subscription, held only while that
 * vector has entries. OnEnable joins the relay before it reads CanUpdate, so no change falls
 * between the state given to Initialize and the later raises. Raise passes a change on to the
 * listeners, and AnimatorUpdateListener answers both paths through ApplyPauseState, which saves
 * the animator's speed, zeroes it and later puts it back.
 */
#include "core/update/update_listeners.hpp"

#include <vector>

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {

class BaseUpdateListener::LockRelay {
public:
    // Never destroyed: a listener may be destroyed at exit, after the
    // statics constructed later than the world holding it.
    static LockRelay& Instance() {
        static LockRelay& relay = *new LockRelay;
        static const bool registered = Engine::StaticReset::Register([] { relay.Clear(); });
        (void)registered;
        return relay;
    }

    void Add(BaseUpdateListener& listener) {
        if (Holds(listener)) return;
        if (entries.empty())
            subscription = UpdateManager::OnCanUpdateChange().Subscribe([this](bool canUpdate) { Raise(canUpdate); });
        listener.lockSlot_ = entries.size();
        entries.push_back(&listener);
    }
    void Remove(BaseUpdateListener& listener) {
        if (!Holds(listener)) {
            listener.lockSlot_ = kNoSlot;
            return;
        }
        // The last entry fills the gap, so the order is not kept: taking A out of [A, B, C] leaves
        // [C, B], with C's slot now 0.
        const std::size_t slot = listener.lockSlot_;
        listener.lockSlot_ = kNoSlot;
        if (slot + 1 != entries.size()) {
            entries[slot] = entries.back();
            entries[slot]->lockSlot_ = slot;
        }
        entries.pop_back();
        if (entries.empty()) subscription.Reset();
    }

private:
    // kNoSlot is the largest size_t, so it fails the bound test; the pointer comparison rejects a
    // slot kept from before Clear that another listener now fills.
    bool Holds(const BaseUpdateListener& listener) const {
        return listener.lockSlot_ < entries.size() && entries[listener.lockSlot_] == &listener;
    }
    // The listeners enabled when the change comes and still enabled when
    // their turn comes.
    void Raise(bool canUpdate) {
        // Walks a copy, since a call may enable or disable listeners and so change entries.
        std::vector<Engine::Ref<BaseUpdateListener>> told(entries.begin(), entries.end());
        for (const Engine::Ref<BaseUpdateListener>& ref : told)
            if (BaseUpdateListener* listener = ref.Get(); listener != nullptr && Holds(*listener))
                listener->UpdateManager_OnCanUpdateChange(canUpdate);
    }
    // A reset of the platform: the listeners may be gone already, and one
    // that is not finds its slot past the list's end when it leaves.
    void Clear() {
        entries.clear();
        subscription.Reset();
    }

    std::vector<BaseUpdateListener*> entries;
    Engine::Subscription subscription;
};

BaseUpdateListener::~BaseUpdateListener() { LockRelay::Instance().Remove(*this); }

void BaseUpdateListener::OnEnable() {
    LockRelay::Instance().Add(*this);
    Initialize(UpdateManager::Instance()->CanUpdate());
}

void BaseUpdateListener::OnDisable() { LockRelay::Instance().Remove(*this); }

void AnimatorUpdateListener::Initialize(bool canUpdate) {
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    if (animator) speed = animator->speed;
    ApplyPauseState(canUpdate);
}

void AnimatorUpdateListener::UpdateManager_OnCanUpdateChange(bool canUpdate) { ApplyPauseState(canUpdate); }

void AnimatorUpdateListener::ApplyPauseState(bool canUpdate) {
    if (!animator) return;
    // A lock at speed 1.5 saves 1.5 and sets 0, and the unlock restores 1.5. With wasPaused set,
    // the unlock falls through instead: an animator still at 0 is saved as 0 and stays stopped.
    if (canUpdate && !wasPaused) {
        animator->speed = speed;
        return;
    }
    wasPaused = Engine::Mathf::Approximately(animator->speed, 0.0f);
    speed = animator->speed;
    animator->speed = 0.0f;
}

void AnimatorUpdateListener::OnDisable() {
    BaseUpdateListener::OnDisable();
    if (animator) animator->speed = speed;
    wasPaused = false;
}

}  // namespace Core

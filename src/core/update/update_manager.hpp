#pragma once
// UpdateManager: the one update loop. It receives the engine's per-frame,
// physics-step and after-frame callbacks and calls the registered objects in
// registration order. It also owns the game's pause: while any requester
// holds a lock, only independent objects keep their per-frame call, and the
// physics-step and after-frame calls stop; the first lock and the last
// unlock raise OnCanUpdateChange. CallInNextUpdate queues an action for the
// start of the next frame.
//
// Each list is an UpdateList (update_list.hpp, which describes its storage):
// registration, the registration test and removal take constant time. An
// object added during a walk is called in it; an object removed during a
// walk, by itself or by anyone, is not called again in it, so an object may
// remove and destroy any other (or itself) during its call. The loop itself
// may be destroyed during a walk; the walk then stops. The per-frame walk
// allocates nothing. A timer is registered marked (its own AddToUpdate), and
// the walk makes its step itself (Timer::FrameStep, no virtual call), in its
// place in the order; every other object gets CustomUpdate (a timer's
// CustomUpdate makes the same step, for the walks that see it unmarked,
// update_list.hpp). An object registered for the physics step through
// AddToFixedUpdate gets its final type's step straight from the walk.
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "core/update/update_interfaces.hpp"
#include "core/update/update_list.hpp"
#include "platform/events/event.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Core {

class Timer;

class UpdateManager : public FyrnCommon::Singleton::Singleton<UpdateManager> {
public:
    static Engine::Event<bool>& OnCanUpdateChange();

    // Inline: timers and other short-lived objects register and leave often.
    static void AddToUpdate(IUpdate* object) { Current()->updates.Add(object); }
    // A timer: the walk makes its step itself. It leaves through
    // RemoveFromUpdate(IUpdate*).
    static void AddToUpdate(Timer* timer);
    static void AddToUpdate(IFixedUpdate* object) { Current()->fixedUpdates.Add(object, false, &VirtualFixedStep); }
    // The same registration, for an object of type T whose CustomFixedUpdate
    // is final there: the physics-step walk calls T's step directly, with no
    // look into the object's virtual table (the call is still the virtual
    // one where T's step is not final), and asks for the line of its
    // IFixedUpdate part ahead of the call: T keeps what its step reads
    // there. It leaves through RemoveFromUpdate(IFixedUpdate*).
    template <class T>
    requires std::is_base_of_v<IFixedUpdate, T>
    static void AddToFixedUpdate(T* object) { Current()->fixedUpdates.Add(object, false, &FixedStepOf<T>); }
    // For an object registered through AddToFixedUpdate: another line its
    // step reads (an object it steps with), which the walk asks for ahead of
    // the call too; none takes it back. A hint may go stale: it is never
    // read, only asked for.
    static void SetFixedUpdateHint(IFixedUpdate* object, const void* hint) {
        Current()->fixedUpdates.SetHint(object, hint);
    }
    static void AddToUpdate(ILateUpdate* object) { Current()->lateUpdates.Add(object); }
    static void RemoveFromUpdate(IUpdate* object) { Current()->updates.Remove(object); }
    static void RemoveFromUpdate(IFixedUpdate* object) { Current()->fixedUpdates.Remove(object); }
    static void RemoveFromUpdate(ILateUpdate* object) { Current()->lateUpdates.Remove(object); }
    static void CallInNextUpdate(std::function<void(float)> action);

    // A null id stands for the loop itself, in both.
    void LockUpdate(const void* id);
    void UnlockUpdate(const void* id);
    void ForceUnlockUpdate();
    bool CanUpdate() const { return lockIds.empty(); }

    ~UpdateManager() override;

    // Engine callbacks.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Read access for tests and tools.
    int UpdatesCount() const { return updates.Count(); }
    int FixedUpdatesCount() const { return fixedUpdates.Count(); }
    int LateUpdatesCount() const { return lateUpdates.Count(); }
    int CallInNextUpdateFrameCount() const { return callInNextUpdateFrameCount; }

private:
    // The instance, as Instance() gives it, remembered until it is
    // destroyed (or the platform reset), so that registration skips the
    // singleton look-up.
    static UpdateManager* Current() { return current != nullptr ? current : FindCurrent(); }
    static UpdateManager* FindCurrent();
    static inline UpdateManager* current = nullptr;

    // Every object of the physics-step list is registered with its call,
    // so the walk calls it without a test: this one for an object
    // registered through AddToUpdate, the virtual step.
    static void VirtualFixedStep(IFixedUpdate* object, float fixedDeltaTime) {
        object->CustomFixedUpdate(fixedDeltaTime);
    }
    template <class T>
    static void FixedStepOf(IFixedUpdate* object, float fixedDeltaTime) {
        static_cast<T&>(*object).CustomFixedUpdate(fixedDeltaTime);
    }

    UpdateList<IUpdate> updates;
    UpdateList<IFixedUpdate, true> fixedUpdates;
    UpdateList<ILateUpdate> lateUpdates;
    std::vector<std::function<void(float)>> callInNextUpdateActions;
    int callInNextUpdateFrameCount = 0;
    std::unordered_set<const void*> lockIds;
    Engine::DestructionWatch watch;
};

}  // namespace Core

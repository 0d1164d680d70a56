#include "core/update/update_manager.hpp"

#include <utility>

#include "core/update/timer.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {

Engine::Event<bool>& UpdateManager::OnCanUpdateChange() {
    static Engine::Event<bool> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

UpdateManager::~UpdateManager() {
    if (current == this) current = nullptr;
}

UpdateManager* UpdateManager::FindCurrent() {
    static const bool registered = Engine::StaticReset::Register([] { current = nullptr; });
    (void)registered;
    current = Instance();
    return current;
}

void UpdateManager::AddToUpdate(Timer* timer) { Current()->updates.Add(timer, true); }

void UpdateManager::CallInNextUpdate(std::function<void(float)> action) {
    UpdateManager* self = Instance();
    self->callInNextUpdateActions.push_back(std::move(action));
    self->callInNextUpdateFrameCount = Engine::Time::frameCount() + 1;
}

void UpdateManager::LockUpdate(const void* id) {
    if (id == nullptr) id = this;
    if (lockIds.count(id) != 0) return;
    bool wasFree = lockIds.empty();
    lockIds.insert(id);
    if (wasFree) OnCanUpdateChange().Raise(false);
}

void UpdateManager::UnlockUpdate(const void* id) {
    if (id == nullptr) id = this;
    bool wasLocked = !lockIds.empty();
    lockIds.erase(id);
    if (wasLocked && lockIds.empty()) OnCanUpdateChange().Raise(true);
}

void UpdateManager::ForceUnlockUpdate() {
    bool wasLocked = !lockIds.empty();
    lockIds.clear();
    if (wasLocked) OnCanUpdateChange().Raise(true);
}

void UpdateManager::Update() {
    float deltaTime = Engine::Time::deltaTime();
    if (callInNextUpdateFrameCount != -1 && callInNextUpdateFrameCount == Engine::Time::frameCount()) {
        // Taken out of the queue first: an action may queue another.
        std::vector<std::function<void(float)>> actions = std::move(callInNextUpdateActions);
        callInNextUpdateActions.clear();
        Engine::DestructionWatch::Scope scope(watch);
        for (auto& action : actions) {
            if (action) action(deltaTime);
            if (scope.Destroyed()) return;
        }
        callInNextUpdateFrameCount = -1;
    }
    // One watch for the steps of all the timers of the walk (timer.hpp).
    Timer::StepWatch timerWatch;
    // Inlined into both of the list's walks (update_list.hpp).
    updates.Walk([ this, deltaTime, &timerWatch ](IUpdate * value, bool isTimer) __attribute__((always_inline)) {
        // The other objects' call is laid out as the straight path: the
        // timer's step is longer, so its jump weighs less.
        if (!isTimer) [[likely]] {
            if (CanUpdate() || value->IsIndependenceUpdate()) value->CustomUpdate(deltaTime);
            return;
        }
        // Marked only by AddToUpdate(Timer*): a timer's step, made here
        // without the virtual call.
        Timer* timer = static_cast<Timer*>(value);
        if (CanUpdate() || timer->IsIndependenceUpdateInline()) timer->FrameStep(deltaTime, timerWatch);
    });
}

void UpdateManager::FixedUpdate() {
    if (!CanUpdate()) return;
    float fixedDeltaTime = Engine::Time::fixedDeltaTime();
    // Each object's call came with its registration (update_manager.hpp).
    fixedUpdates.Walk([fixedDeltaTime](IFixedUpdate* value, bool, UpdateList<IFixedUpdate, true>::Direct direct) {
        direct(value, fixedDeltaTime);
    });
}

void UpdateManager::LateUpdate() {
    if (!CanUpdate()) return;
    float deltaTime = Engine::Time::deltaTime();
    lateUpdates.Walk([deltaTime](ILateUpdate* value, bool) { value->CustomLateUpdate(deltaTime); });
}

}  // namespace Core

/*
 * Stores a behaviour's enabled flag and holds its unfinished routines until they are cancelled
 * together, at the latest in the destructor.
 */
#include "platform/object/behaviour.hpp"

#include "platform/async/task.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/lifecycle.hpp"

namespace Engine {

Behaviour::~Behaviour() { StopAllRoutines(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes.
    if (gameObject() != nullptr && gameObject()->activeInHierarchy()) Lifecycle::RefreshComponent(*this);
}

void Behaviour::AddRoutine(std::shared_ptr<TaskState> routine) {
    if (!routine || routine->IsDone()) return;
    if (!enabledCalled_) {
        routine->Cancel();
        return;
    }
    // Forget routines that ended, so the list stays short.
    std::erase_if(routines_, [](const std::shared_ptr<TaskState>& r) { return r->IsDone(); });
    routines_.push_back(std::move(routine));
}

void Behaviour::StopAllRoutines() {
    // The list is emptied before the first Cancel, so a routine added or erased meanwhile cannot
    // invalidate this loop's iterators.
    std::vector<std::shared_ptr<TaskState>> routines;
    routines.swap(routines_);
    for (auto& routine : routines) routine->Cancel();
}

}  // namespace Engine

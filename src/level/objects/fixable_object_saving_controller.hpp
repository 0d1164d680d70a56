#pragma once
// FixableObjectSavingController: writes one fixable object's progress into
// its level record as it happens: its items given, its interaction done and
// each lock it opened (the lock's index appended, in the order opened). The
// record is in the level's permanent save when the object was permanent at
// construction, else in the per-visit save. Without a change callback
// nothing is written. Dispose (or destruction) stops following the object.
#include <functional>
#include <vector>

#include "level/model/fixable_object_saved_data.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class FixableObject;
}

namespace Level {

class FixableObjectSavingController {
public:
    using ChangeDataAction =
        std::function<void(LevelObjects::FixableObject& object,
                           const std::function<void(FixableObjectSavedData&)>& change, bool isPermanent)>;

    FixableObjectSavingController(LevelObjects::FixableObject* fixableObject, ChangeDataAction changeDataAction);
    FixableObjectSavingController(const FixableObjectSavingController&) = delete;
    FixableObjectSavingController& operator=(const FixableObjectSavingController&) = delete;

    bool IsPermanentObject() const { return isPermanentObject; }
    void Dispose() { subscriptions.clear(); }

private:
    void Change(const std::function<void(FixableObjectSavedData&)>& change);

    Engine::Ref<LevelObjects::FixableObject> fixableObject;
    bool isPermanentObject = false;
    ChangeDataAction changeDataAction;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Level

/*
 * Turns three progress events of a fixable object into small edits of its saved record. Each
 * handler wraps its edit in a function and passes it to Change, which hands it to the owner's
 * callback together with the permanence read at construction.
 */
#include "level/objects/fixable_object_saving_controller.hpp"

#include "level_objects/interactive/fixable_object.hpp"

namespace Level {

FixableObjectSavingController::FixableObjectSavingController(LevelObjects::FixableObject* fixableObject,
                                                             ChangeDataAction changeDataAction)
    : fixableObject(fixableObject),
      isPermanentObject(fixableObject != nullptr && fixableObject->IsPermanent()),
      changeDataAction(std::move(changeDataAction)) {
    // A null object leaves the controller idle: no subscriptions, and IsPermanentObject is false.
    if (fixableObject == nullptr) return;
    using Object = LevelObjects::BaseFixableObject<FixableObjectSavedData>;
    subscriptions.push_back(fixableObject->OnItemsGiven.Subscribe(
        [this](Object&) { Change([](FixableObjectSavedData& record) { record.isItemsGiven = true; }); }));
    subscriptions.push_back(fixableObject->OnInteractedForOpen.Subscribe(
        [this](Object&) { Change([](FixableObjectSavedData& record) { record.wasInteractedForOpen = true; }); }));
    subscriptions.push_back(fixableObject->OnLockedObjectUnlocked.Subscribe([this](Object&, int index) {
        Change([index](FixableObjectSavedData& record) { record.AddUnlockedConnectedLockedObjectIndex(index); });
    }));
}

// The object is looked up again for each change, and nothing is written once it is gone.
void FixableObjectSavingController::Change(const std::function<void(FixableObjectSavedData&)>& change) {
    LevelObjects::FixableObject* object = fixableObject.Get();
    if (object == nullptr || !changeDataAction) return;
    changeDataAction(*object, change, isPermanentObject);
}

}  // namespace Level

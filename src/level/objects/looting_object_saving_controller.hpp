#pragma once
// LootingObjectSavingController: follows five events of a looting object
// and tells its owner how the object's saved record must change. Each
// change comes to changeDataAction with the object, an operation that
// edits its LootingObjectSavedData, and whether the object is permanent
// (its IsPermanent when the controller was made: its record lives in the
// level's permanent part):
// - OnItemsChanged: the stored items become the object's current chest
//   items;
// - OnBubbleShown: the bubble flag becomes the object's;
// - OnLootOpened: onRewardedOpened first for a rewarded object; then,
//   inside the change, onLootObjectOpened hears the record's opened flag
//   from before this opening, and the flag becomes true;
// - OnLockedObjectUnlocked(index): the index joins the record's unlocked
//   lock indexes;
// - OnResetRandomFillInfo(keys): onResetRandomLootInfo; the record stays.
// The optional callbacks are skipped when absent.
//
// Dispose (also run by the destructor) removes the handlers while the
// object exists; a controller without an object does nothing. The handler
// of the level's looting objects makes one per container; the base's gift
// chest and the offers' fortune wheel use it with the change callback only.
#include <functional>
#include <string>
#include <vector>

#include "level/model/looting_object_saved_data.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class ILootingObject;
class LootingObject;
}  // namespace LevelObjects

namespace Level {

class LootingObjectSavingController {
public:
    using Change = std::function<void(LootingObjectSavedData&)>;
    using ChangeDataAction =
        std::function<void(LevelObjects::LootingObject& lootingObject, const Change& change, bool isPermanentObject)>;
    using LootingObjectAction = std::function<void(LevelObjects::LootingObject& lootingObject)>;
    using OpenedAction = std::function<void(LevelObjects::LootingObject& lootingObject, bool wasOpenedOnce)>;
    using ResetAction =
        std::function<void(LevelObjects::LootingObject& lootingObject, const std::vector<std::string>& itemKeys)>;

    LootingObjectSavingController() = default;
    LootingObjectSavingController(LevelObjects::LootingObject* lootingObject, ChangeDataAction changeDataAction,
                                  LootingObjectAction onRewardedOpened = nullptr,
                                  OpenedAction onLootObjectOpened = nullptr,
                                  ResetAction onResetRandomLootInfo = nullptr);
    ~LootingObjectSavingController();
    LootingObjectSavingController(const LootingObjectSavingController&) = delete;
    LootingObjectSavingController& operator=(const LootingObjectSavingController&) = delete;

    LevelObjects::LootingObject* LootingObject() const { return lootingObject_.Get(); }
    bool IsPermanentObject() const { return isPermanentObject_; }
    void Dispose();

private:
    void ItemsChanged(LevelObjects::LootingObject& lootingObject);
    void BubbleShown(LevelObjects::LootingObject& lootingObject);
    void Opened(LevelObjects::ILootingObject& lootingObject);
    void LockUnlocked(LevelObjects::LootingObject& lootingObject, int index);
    void ResetRandomFill(LevelObjects::LootingObject& lootingObject, const std::vector<std::string>& itemKeys);

    Engine::Ref<LevelObjects::LootingObject> lootingObject_;
    bool isPermanentObject_ = false;
    ChangeDataAction changeDataAction_;
    LootingObjectAction onRewardedOpened_;
    OpenedAction onLootObjectOpened_;
    ResetAction onResetRandomLootInfo_;
};

}  // namespace Level

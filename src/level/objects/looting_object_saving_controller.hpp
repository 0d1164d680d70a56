#pragma once
// LootingObjectSavingController: follows a looting object and tells its
// owner how the object's saved record must change: on every change of its
// items the stored items become the object's current non-empty slots; when
// it is opened it counts as opened once. Each change comes to
// changeDataAction with the object, an operation that edits a
// LootingObjectSavedData, and whether the object is permanent (a placed
// object, not one spawned at run time); onLootObjectOpened hears each
// opening after its change. It follows item and opening changes only.
//
// Dispose unsubscribes (also run by the destructor); without a looting
// object it does nothing. A looting object destroyed first is not touched.
#include <functional>

#include "level/model/looting_object_saved_data.hpp"
#include "platform/events/event.hpp"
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

    LootingObjectSavingController() = default;
    LootingObjectSavingController(LevelObjects::LootingObject* lootingObject, ChangeDataAction changeDataAction,
                                  LootingObjectAction onRewardedOpened = nullptr,
                                  LootingObjectAction onLootObjectOpened = nullptr,
                                  LootingObjectAction onResetRandomLootInfo = nullptr);
    ~LootingObjectSavingController();
    LootingObjectSavingController(const LootingObjectSavingController&) = delete;
    LootingObjectSavingController& operator=(const LootingObjectSavingController&) = delete;

    void Dispose();

private:
    void ItemsChanged(LevelObjects::LootingObject& lootingObject);
    void Opened(LevelObjects::ILootingObject& lootingObject);

    Engine::Ref<LevelObjects::LootingObject> lootingObject_;
    ChangeDataAction changeDataAction_;
    LootingObjectAction onRewardedOpened_;
    LootingObjectAction onLootObjectOpened_;
    LootingObjectAction onResetRandomLootInfo_;
};

}  // namespace Level

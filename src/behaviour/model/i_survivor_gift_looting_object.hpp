#pragma once
// ISurvivorGiftLootingObject: what a survivor's gift asks of its chest (the
// level objects' SurvivorGiftLootingObject implements it): its start as a
// looting object without remote settings, a saved record applied to it, the
// survivor it belongs to, the forced add of items, whether it is empty, the
// event raised when its items changed, and the following of its saving
// changes.
//
// FollowSavingChanges makes the chest's saving controller, which calls
// `onChange` with an operation that edits the chest's saved record (and
// whether the object is permanent) whenever the chest's record must change;
// disposing the handle it gives back stops that.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "inventory/model/item_data.hpp"
#include "platform/di/container_hooks.hpp"
#include "platform/events/event.hpp"

namespace Engine {
class GameObject;
}
namespace Level {
class LootingObjectSavedData;
}
namespace LevelObjects {
class LootingObject;
}

namespace Behaviour {

class ISurvivorGiftLootingObject {
public:
    using SavedDataChange = std::function<void(Level::LootingObjectSavedData&)>;
    using SavingChanged = std::function<void(const SavedDataChange& change, bool isPermanentObject)>;

    virtual ~ISurvivorGiftLootingObject() = default;

    virtual Engine::GameObject* GiftGameObject() = 0;
    virtual LevelObjects::LootingObject* GiftLootingObject() = 0;
    virtual void InitializeWithoutRemote() = 0;
    virtual void ApplySavedData(const Level::LootingObjectSavedData& savedData) = 0;
    virtual void SetSurvivorUnitType(Base::SurvivorUnitType type) = 0;
    virtual void TryAddForceItems(const std::vector<Inventory::ItemData>& items, const std::string& eventPlacement) = 0;
    virtual bool IsGiftEmpty() const = 0;
    virtual Engine::Event<ISurvivorGiftLootingObject&>& GiftItemsChanged() = 0;
    virtual std::unique_ptr<Engine::DI::IDisposable> FollowSavingChanges(SavingChanged onChange) = 0;
};

}  // namespace Behaviour

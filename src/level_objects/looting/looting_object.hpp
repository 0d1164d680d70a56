#pragma once
// LootingObject: a chest, corpse or bag of the level the player opens and
// takes items from. It holds its items in one container (MaxChestSlots
// slots, not saved by itself), is found by its save key, and tells its
// watchers when the player starts opening it (OnLootPreOpened) and when it
// is open (OnLootOpened). The level-objects runtime completes it (the open
// interaction, its window, its saved contents); this is the part the loot
// tools and the lost backpack use.
//
// Opening: BeginOpening marks the object as being opened in this frame and
// raises OnLootPreOpened; Open marks it opened (and opened once, for good)
// and raises OnLootOpened; Close ends the visit. Every change of the
// contents through this object calls its ItemsChanged hook, then raises
// OnItemsChanged.
//
// ShowWindow opens the object's chest-loot window through the backpack
// windows (BackpackWindowsManager::ShowChestLootWindow with the object's
// controller info and its GetWindowInfo) and raises OnWindowOpened when a
// window and its controller were made; when that window's controller has
// finished (its window hid) the visit ends (Close) and OnLootWindowClosed
// is raised. disableInLootActions are the item actions the object's window
// forbids.
//
// The container: CreateBackpackBySettings makes a new one by the object's
// slot settings (maxChestSlots, not growing); SetBackpack replaces the
// object's own, which several objects may share (a body's parts).
//
// The player opens it by the stand-still interaction (a Looting one, the
// look of the shared interaction settings, its progress over uiTransform,
// else over the object): entering pickTrigger hands the player's
// interaction component a request, when nothing stands between the player
// and that point; leaving it, or the object's destruction, withdraws the
// request; the interaction's start begins the opening (OnLootPreOpened),
// its completion opens the object (OnLootOpened), whose watchers show its
// window.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "inventory/containers/simple_backpack.hpp"
#include "inventory/model/item_action_type.hpp"
#include "level_objects/model/i_looting_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Behaviour {
class CharacterInteractionComponent;
}
namespace Engine {
class Collider;
}
namespace Windows {
class ChestLootWindowInfo;
}

namespace LevelObjects {

class LootingObject : public Engine::Behaviour, public ILootingObject, public ::Behaviour::IInteractable {
public:
    static constexpr const char* CHEST_MOVE_EVENT_PLACEMENT = "chest";

    // Authored.
    std::string saveKey;
    std::string uiName;
    int maxChestSlots = 6;
    // The slots the window shows, fake ones included; below 1: none.
    int maxSlotsCountWithFakes = 0;
    std::vector<Inventory::ItemActionType> disableInLootActions;
    Engine::Ref<Engine::Transform> uiTransform;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> pickTrigger;
    Core::PlayAnimationInfo playAnimationInfo;
    FYRNCommon::SoundManager::SoundKey interactLoopSoundKey;

    // Behaviour::IInteractable.
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::Looting; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return playAnimationInfo; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return interactLoopSoundKey; }

    // Opens the window of the object; true when one was opened.
    bool ShowWindow();
    // The record of the object's chest-loot window: no hiding after a
    // take-all, no filter, not the player's storage.
    virtual std::shared_ptr<Windows::ChestLootWindowInfo> GetWindowInfo() const;
    Engine::Event<LootingObject&> OnWindowOpened;
    Engine::Event<LootingObject&> OnLootWindowClosed;

    LootingObject();
    ~LootingObject() override;

    Engine::Event<ILootingObject&> OnLootOpened;
    Engine::Event<LootingObject&> OnItemsChanged;
    Engine::Event<LootingObject&> OnLootPreOpened;

    const std::string& Key() const { return saveKey; }

    // Placed with the level; the ones spawned at run time say so (the
    // level's objects controller tells them apart).
    virtual bool IsSpawnedLoot() const { return false; }
    bool IsOpened() const { return isOpened_; }
    bool IsOpeningOnThisFrame() const;
    bool WasOpenedOnce() const { return wasOpenedOnce_; }

    void BeginOpening();
    void Open();
    void Close();

    std::shared_ptr<Inventory::SimpleBackpack> CreateBackpackBySettings() const;
    void SetBackpack(std::shared_ptr<Inventory::SimpleBackpack> container);
    Inventory::SimpleBackpack& Backpack() const { return Container(); }

    // The container's capacity (a growing container: its current slots).
    int MaxChestSlots() const;
    virtual std::string ChestMoveEventPlacement() const { return CHEST_MOVE_EVENT_PLACEMENT; }
    std::string ChestReplaceItemPlacement() const { return ChestMoveEventPlacement() + "_replace_item"; }

    // The slot stacks, empty slots as none.
    Items GetItems() const;
    bool IsEmpty() const;
    bool CanAddItem(const Inventory::IBackpackItem& item) const;
    bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems, const std::string& eventPlacement,
                    bool shouldAddAsStackable) override;
    // amount -1: the whole stack. With canLeftEmptySlot false the emptied
    // slot closes up.
    void RemoveItem(const ItemPtr& item, int amount, const std::string& placement, bool canLeftEmptySlot);

    // Tops up the existing slot item by up to `amount` pieces; leftAmount is
    // what did not fit. True when something was added.
    bool TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount, const std::string& placement);
    // Puts the item into the slot at the index; the item that was there
    // comes back in replacedItem for the caller to place. False when the
    // container refuses.
    bool TryReplaceItem(const ItemPtr& item, int index, const std::string& placement, ItemPtr& replacedItem);
    bool TrySwapItems(const Inventory::IBackpackItem& item, int newIndex);
    // A stack of 2 or more pieces in a container with room for one more
    // slot can be split in two.
    bool CanDivideItem(const Inventory::IBackpackItem& item) const;
    // Splits the stack inside the container (nothing when it cannot).
    void DivideItem(const Inventory::IBackpackItem& item);
    // Merges like stacks; the contents change.
    void CombineSameItems();
    void ClearAllEmptySpaces();
    int MaxSlotsCountWithFakes() const { return maxSlotsCountWithFakes; }
    // The storage type of the container (its stack limits follow it).
    Inventory::StorageType ContainerStorageType() const { return Container().StorageType(); }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LootingObject, (),
                         (saveKey, uiName, maxChestSlots, maxSlotsCountWithFakes, disableInLootActions, uiTransform,
                          pickTrigger, playAnimationInfo, interactLoopSoundKey),
                         (), ())

protected:
    // Replaces the container (before any item is added).
    void SetContainer(std::unique_ptr<Inventory::SimpleBackpack> container);
    // Made at first use with MaxChestSlots = maxChestSlots, not growing; a
    // chest over another container overrides it.
    virtual Inventory::SimpleBackpack& Container() const;
    virtual void ItemsChanged() {}
    // The id that makes several objects one interactable (none: this one).
    virtual const void* InteractableId() const { return nullptr; }
    // Withdraws the object's request from the player's interaction.
    void StopInteraction();
    // The ItemsChanged hook, then OnItemsChanged.
    void NotifyItemsChanged();
    // A saved record's opened-once flag.
    void SetOpenedOnce(bool value) { wasOpenedOnce_ = value; }

private:
    void PickEntered(Engine::Collider* trigger, Engine::Collider* other);
    void PickExited(Engine::Collider* trigger, Engine::Collider* other);
    Engine::Transform* InteractionPoint();

    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData_;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> followedTrigger_;
    Engine::Ref<::Behaviour::CharacterInteractionComponent> interaction_;
    void WindowWorked();

    mutable std::shared_ptr<Inventory::SimpleBackpack> container_;
    Engine::Subscription windowWorked_;
    bool isOpened_ = false;
    bool wasOpenedOnce_ = false;
    int openingFrame_ = -1;
};

}  // namespace LevelObjects

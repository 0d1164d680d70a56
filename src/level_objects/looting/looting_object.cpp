#include "level_objects/looting_object.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/model/common_objects_data.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "inventory/windows/i_backpack_window_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/time/time.hpp"
#include "units/main_character.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace LevelObjects {

bool LootingObject::ShowWindow() {
    const Engine::Ref<LootingObject> self(this);
    Inventory::IBackpackWindowController* controller = Inventory::BackpackWindowsManager::ShowChestLootWindow(
        Inventory::BackpackWindowsManager::LootingObjectInfo(*this), GetWindowInfo());
    if (controller == nullptr || !self) return false;
    windowWorked_ = controller->OnWorked.Subscribe([this](Inventory::IBackpackWindowController*) { WindowWorked(); });
    OnWindowOpened.Raise(*this);
    return true;
}

void LootingObject::WindowWorked() {
    Close();
    OnLootWindowClosed.Raise(*this);
}

std::shared_ptr<Inventory::SimpleBackpack> LootingObject::CreateBackpackBySettings() const {
    return std::make_shared<Inventory::SimpleBackpack>(Inventory::BackpackInfo(maxChestSlots, false));
}

void LootingObject::SetBackpack(std::shared_ptr<Inventory::SimpleBackpack> container) {
    if (!container) return;
    container_ = std::move(container);
    NotifyItemsChanged();
}

void LootingObject::NotifyItemsChanged() {
    ItemsChanged();
    OnItemsChanged.Raise(*this);
}

void LootingObject::StopInteraction() {
    if (::Behaviour::CharacterInteractionComponent* interaction = interaction_.Get()) interaction->Stop(this);
    interaction_.Reset();
}

std::shared_ptr<Windows::ChestLootWindowInfo> LootingObject::GetWindowInfo() const {
    return std::make_shared<Windows::ChestLootWindowInfo>(false, false, false);
}

void LootingObject::Awake() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = pickTrigger.Get()) {
        trigger->OnEnter.Add(this, &LootingObject::PickEntered);
        trigger->OnExit.Add(this, &LootingObject::PickExited);
        followedTrigger_ = trigger;
    }
}

void LootingObject::OnDestroy() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = followedTrigger_.Get()) {
        trigger->OnEnter.Remove(this, &LootingObject::PickEntered);
        trigger->OnExit.Remove(this, &LootingObject::PickExited);
    }
    followedTrigger_.Reset();
    windowWorked_ = {};
    StopInteraction();
}

Engine::Transform* LootingObject::InteractionPoint() { return uiTransform ? uiTransform.Get() : transform(); }

Behaviour::InteractedObjectData* LootingObject::InteractedObjectData() {
    if (!interactedObjectData_) {
        // The settings' look with their interruptOnMove; the point to face is
        // the UI point.
        interactedObjectData_ = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::Looting));
        interactedObjectData_->uiTransform = InteractionPoint();
    }
    return interactedObjectData_.get();
}

void LootingObject::PickEntered(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    auto* player = other != nullptr ? other->gameObject()->GetComponent<Units::MainCharacter>() : nullptr;
    auto* interaction =
        player != nullptr ? player->GetUnitComponent<::Behaviour::CharacterInteractionComponent>() : nullptr;
    if (interaction == nullptr || !interaction->CanInteractWith(InteractionPoint())) return;
    interaction_ = interaction;
    const Engine::Ref<LootingObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo request(
        this,
        [self](Units::BaseObject*, bool isCompleted) {
            if (LootingObject* opened = self.Get(); opened != nullptr && isCompleted) opened->Open();
        },
        [self](Units::BaseObject*) {
            if (LootingObject* opening = self.Get()) opening->BeginOpening();
        });
    request.interactableId = InteractableId();
    interaction->TrySetup(std::move(request), true);
}

void LootingObject::PickExited(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    ::Behaviour::CharacterInteractionComponent* interaction = interaction_.Get();
    if (interaction == nullptr || other == nullptr) return;
    if (other->gameObject()->GetComponent<Units::MainCharacter>() != interaction->AttachedObject()) return;
    interaction->Stop(this);
}

LootingObject::LootingObject() = default;

LootingObject::~LootingObject() = default;

bool LootingObject::IsOpeningOnThisFrame() const { return openingFrame_ == Engine::Time::frameCount(); }

void LootingObject::BeginOpening() {
    openingFrame_ = Engine::Time::frameCount();
    OnLootPreOpened.Raise(*this);
}

void LootingObject::Open() {
    isOpened_ = true;
    wasOpenedOnce_ = true;
    OnLootOpened.Raise(*this);
}

void LootingObject::Close() {
    isOpened_ = false;
    openingFrame_ = -1;
}

Inventory::SimpleBackpack& LootingObject::Container() const {
    if (!container_) container_ = CreateBackpackBySettings();
    return *container_;
}

int LootingObject::MaxChestSlots() const { return Container().MaxSlotsCount(); }

LootingObject::Items LootingObject::GetItems() const { return Container().StackedBackpackItemsNonCached(); }

bool LootingObject::IsEmpty() const { return Container().IsEmpty(); }

bool LootingObject::CanAddItem(const Inventory::IBackpackItem& item) const { return Container().CanAddItem(item); }

bool LootingObject::TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                               const std::string& /*eventPlacement*/, bool shouldAddAsStackable) {
    addedItems.clear();
    notAddedAmount = item ? item->Amount() : 0;
    if (!item || item->Amount() < 1) return false;
    bool added = false;
    if (shouldAddAsStackable) {
        int amount = item->Amount();
        added = Container().TryAddItemWithStackableCheck(item, amount, addedItems);
        added = added || amount < notAddedAmount;
        notAddedAmount = amount;
    } else if (Container().TryAddItemWithoutStackableCheck(item)) {
        added = true;
        notAddedAmount = 0;
        addedItems.push_back(item);
    }
    if (added) NotifyItemsChanged();
    return added;
}

void LootingObject::RemoveItem(const ItemPtr& item, int amount, const std::string& /*placement*/,
                               bool canLeftEmptySlot) {
    if (!item) return;
    int taken = amount < 0 ? item->Amount() : amount;
    if (Container().TryRemoveItem(*item, taken, canLeftEmptySlot)) NotifyItemsChanged();
}

bool LootingObject::TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount,
                                            const std::string& /*placement*/) {
    leftAmount = amount;
    if (!existedItem || amount < 1) return false;
    const bool added = Container().TryAddItemInExistedItem(existedItem, amount, leftAmount);
    if (added) NotifyItemsChanged();
    return added;
}

bool LootingObject::TryReplaceItem(const ItemPtr& item, int index, const std::string& /*placement*/,
                                   ItemPtr& replacedItem) {
    replacedItem = nullptr;
    if (!item) return false;
    if (!Container().TryReplaceItem(item, index, replacedItem)) return false;
    NotifyItemsChanged();
    return true;
}

bool LootingObject::TrySwapItems(const Inventory::IBackpackItem& item, int newIndex) {
    if (!Container().TrySwapItems(item, newIndex)) return false;
    NotifyItemsChanged();
    return true;
}

bool LootingObject::CanDivideItem(const Inventory::IBackpackItem& item) const {
    int index = -1;
    return item.Amount() > 1 && Container().Contain(item, index) && Container().FreeSlotsCount() > 0;
}

void LootingObject::DivideItem(const Inventory::IBackpackItem& item) {
    if (!CanDivideItem(item)) return;
    ItemPtr outOfSpace;
    if (!Container().DivideItemStack(item, outOfSpace)) return;
    // Not expected with a free slot; the pieces go back rather than vanish.
    if (outOfSpace) {
        int index = -1;
        const Items items = Container().StackedBackpackItemsNonCached();
        if (Container().Contain(item, index) && index >= 0 && index < static_cast<int>(items.size())) {
            int left = 0;
            Container().TryAddItemInExistedItem(items[index], outOfSpace->Amount(), left);
        }
    }
    NotifyItemsChanged();
}

void LootingObject::CombineSameItems() {
    Container().CombineSameItems();
    NotifyItemsChanged();
}

void LootingObject::ClearAllEmptySpaces() {
    Container().ClearEmptySlots();
    NotifyItemsChanged();
}

void LootingObject::SetContainer(std::unique_ptr<Inventory::SimpleBackpack> container) {
    container_ = std::move(container);
}

}  // namespace LevelObjects

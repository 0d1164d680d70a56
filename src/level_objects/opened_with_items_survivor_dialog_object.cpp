#include "level_objects/opened_with_items_survivor_dialog_object.hpp"

#include <utility>

#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_object.hpp"

namespace LevelObjects {

OpenedWithItemsSurvivorDialogObject::~OpenedWithItemsSurvivorDialogObject() = default;

void OpenedWithItemsSurvivorDialogObject::Awake() {
    if (Units::TriggerPlayerEntranceChecker* trigger = itemsTrigger.Get()) {
        trigger->OnPlayerEnter.Add(this, &OpenedWithItemsSurvivorDialogObject::PlayerEntered);
        followedTrigger_ = trigger;
    }
}

void OpenedWithItemsSurvivorDialogObject::OnDestroy() {
    if (Units::TriggerPlayerEntranceChecker* trigger = followedTrigger_.Get())
        trigger->OnPlayerEnter.Remove(this, &OpenedWithItemsSurvivorDialogObject::PlayerEntered);
    followedTrigger_.Reset();
}

void OpenedWithItemsSurvivorDialogObject::EnableDialogObject(const DialogsData& dialogsData,
                                                             const std::vector<Inventory::ItemData>& neededItems,
                                                             Inventory::StorageType storageType,
                                                             Units::BaseObject* connectedUnit,
                                                             const std::string& overridenOpenText) {
    dialogsData_ = dialogsData;
    neededItems_ = neededItems;
    storageType_ = storageType;
    connectedUnit_ = connectedUnit;
    openText_ = overridenOpenText.empty() ? repairText : overridenOpenText;
    gameObject()->SetActive(true);
}

void OpenedWithItemsSurvivorDialogObject::SetSavedData(std::shared_ptr<Level::FixableObjectSavedData> savedData) {
    savedData_ = std::move(savedData);
    if (!savedData_ || !savedData_->isItemsGiven) return;
    isItemsGiven_ = true;
    OnSpeakingEnded.Raise();
    if (!waitInteractionToOpen || savedData_->wasInteractedForOpen) Open();
}

void OpenedWithItemsSurvivorDialogObject::PlayerEntered(Units::MainCharacter* /*character*/) { TryGiveItems(); }

bool OpenedWithItemsSurvivorDialogObject::TryGiveItems() {
    if (isItemsGiven_ || isOpened_) return false;
    if (!Inventory::PlayerStorageController::HasItems(neededItems_, storageType_)) return false;
    for (const Inventory::ItemData& item : neededItems_)
        Inventory::PlayerStorageController::TryRemoveItem(item.itemKey, item.itemAmount, GIVE_ITEMS_PLACEMENT,
                                                          storageType_);
    isItemsGiven_ = true;
    if (savedData_) savedData_->isItemsGiven = true;
    Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    OnItemsGiven.Raise(*this);
    if (!self) return true;
    if (!waitInteractionToOpen) Open();
    return true;
}

void OpenedWithItemsSurvivorDialogObject::Interact() {
    if (!isItemsGiven_ || isOpened_) return;
    if (savedData_) savedData_->wasInteractedForOpen = true;
    Open();
}

void OpenedWithItemsSurvivorDialogObject::Open() {
    if (isOpened_) return;
    isOpened_ = true;
    Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    OnDialogUnlocked.Raise(*this);
    if (!self || !isActiveAndEnabled()) return;
    Engine::Task<void> lines = PlayLines();
    if (!lines.IsDone()) AddRoutine(lines.State());
}

Engine::Task<void> OpenedWithItemsSurvivorDialogObject::PlayLines() {
    Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    co_await Engine::Delay(dialogsData_.firstDialogDelay);
    if (!self) co_return;
    OnDialogSequenceStarted.Raise(*this);
    const std::vector<DialogConfig> lines = dialogsData_.dialogConfigs;
    for (const DialogConfig& line : lines) {
        if (!self) co_return;
        const bool bySurvivor = line.speakerType == SpeakerType::ConnectedCharacter;
        if (bySurvivor) OnSpeakingStarted.Raise(line.textKey);
        co_await Engine::Delay(dialogsData_.dialogDelay);
        if (!self) co_return;
        if (bySurvivor) OnSpeakingEnded.Raise();
    }
    if (!self) co_return;
    OnDialogSequenceEnded.Raise(*this);
}

}  // namespace LevelObjects

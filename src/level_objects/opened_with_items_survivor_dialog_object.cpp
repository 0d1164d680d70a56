/*
 * Carries a survivor's item request from set-up to the end of the talk. EnableDialogObject stores
 * the lines and initialises the fixable base; the base's opening reaches OpenObject, which starts
 * the TryShowBubble coroutine. That coroutine and the trigger handlers meet in two flags:
 * isLineDone_, set by a line's completion callback, and canShowBubbles_, set by the main character
 * entering or leaving the zone. Nearly every event raised can destroy the object, so a weak self
 * reference is tested before members are used again.
 */
#include "level_objects/opened_with_items_survivor_dialog_object.hpp"

#include <utility>

#include "behaviour/unit_ui/speaking_bubble_unit_component.hpp"
#include "level/model/fixable_object_remote_info.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "ui/model/bubble_texts_keys.hpp"
#include "units/base_object.hpp"
#include "units/characters_manager.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

OpenedWithItemsSurvivorDialogObject::~OpenedWithItemsSurvivorDialogObject() = default;

void OpenedWithItemsSurvivorDialogObject::Construct(Units::CharactersManager* charactersManager) {
    charactersManager_ = charactersManager;
}

void OpenedWithItemsSurvivorDialogObject::Inject(const Engine::DI::DiContainer& container) {
    BaseFixableObject::Inject(container);
    Construct(container.TryResolve<Units::CharactersManager>());
}

void OpenedWithItemsSurvivorDialogObject::Awake() {
    BaseFixableObject::Awake();
    OnItemsGiven.Add(this, &OpenedWithItemsSurvivorDialogObject::FixableItemsGiven);
    if (CollisionChecker* open = openCollider.Get()) {
        open->OnTriggerEnterEvent.Add(this, &OpenedWithItemsSurvivorDialogObject::OpenEntered);
        open->OnTriggerExitEvent.Add(this, &OpenedWithItemsSurvivorDialogObject::OpenExited);
        // Remembers the checker actually subscribed to, so OnDestroy unsubscribes from that one
        // even if openCollider has been reassigned since.
        followedOpen_ = open;
        open->SetEnabled(false);
    }
}

void OpenedWithItemsSurvivorDialogObject::OnDestroy() {
    BaseFixableObject::OnDestroy();
    OnItemsGiven.Remove(this, &OpenedWithItemsSurvivorDialogObject::FixableItemsGiven);
    if (CollisionChecker* open = followedOpen_.Get()) {
        open->OnTriggerEnterEvent.Remove(this, &OpenedWithItemsSurvivorDialogObject::OpenEntered);
        open->OnTriggerExitEvent.Remove(this, &OpenedWithItemsSurvivorDialogObject::OpenExited);
    }
    followedOpen_.Reset();
    // The routine is cancelled here so that it does not run on after the object's teardown.
    StopDialog();
}

std::shared_ptr<Level::FixableObjectSavedData> OpenedWithItemsSurvivorDialogObject::GetDefaultData() const {
    return std::make_shared<Level::FixableObjectSavedData>(saveKey, false);
}

void OpenedWithItemsSurvivorDialogObject::EnableDialogObject(const DialogsData& dialogsData,
                                                             const std::vector<Inventory::ItemData>& neededItems,
                                                             Inventory::StorageType checkItemsIn,
                                                             Units::BaseObject* connectedBaseObject,
                                                             const std::string& overridenOpenText) {
    dialogsData_ = dialogsData;
    storageTypeForCheckItems_ = checkItemsIn;
    // An empty text leaves the repair text settings as they were.
    if (!overridenOpenText.empty()) {
        isNeedOverrideRepairText = true;
        overriddenRepairText = overridenOpenText;
    }
    if (dialogsData_.shouldOverrideDialogZone) {
        for (CollisionChecker* zone : {fixCollider.Get(), openCollider.Get()}) {
            if (zone == nullptr) continue;
            for (const Engine::Ref<Engine::Collider>& collider : zone->Colliders()) {
                // Just spheres have a centre and radius to override; colliders of other shapes
                // keep their authored size.
                auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider.Get());
                if (sphere == nullptr) continue;
                sphere->center = dialogsData_.overridenDialogZoneOffset;
                sphere->radius = dialogsData_.overridenDialogRadius;
            }
        }
    }
    Level::FixableObjectRemoteInfo remoteInfo;
    remoteInfo.isActive = true;
    remoteInfo.itemsToFix = neededItems;
    remoteInfo.shouldUnlockLockedObjects = shouldCheckLockableObjects;
    remoteInfo.shouldOpenOnlyAfterInteraction = shouldOpenOnlyAfterInteraction;
    // Initialising the base can run foreign code that destroys this object, hence the check before
    // the survivor is stored.
    const Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    Initialize(&remoteInfo, false);
    if (!self) return;
    connectedBaseObject_ = connectedBaseObject;
}

// The shared record is kept, so FixableItemsGiven later writes into the same record the caller
// holds. A null pointer clears it and restores nothing.
void OpenedWithItemsSurvivorDialogObject::SetSavedData(std::shared_ptr<Level::FixableObjectSavedData> savedData) {
    savedData_ = std::move(savedData);
    if (savedData_) SetSavedData(*savedData_);
}

void OpenedWithItemsSurvivorDialogObject::SetSavedData(const Level::FixableObjectSavedData& record) {
    const Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    BaseFixableObject::SetSavedData(record);
    if (!self) return;
    if (record.isItemsGiven) OnSpeakingEnded.Raise();
}

void OpenedWithItemsSurvivorDialogObject::TryShowView() {
    const Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    BaseFixableObject::TryShowView();
    if (!self) return;
    if (Windows::UnlockWithItemsObjectView* view = View(); view != nullptr && view->IsReady())
        view->TryShowUnlockButton();
}

void OpenedWithItemsSurvivorDialogObject::FixableItemsGiven(BaseFixableObject& /*object*/) {
    // Marked before the event is raised, so listeners that look at the record already see the
    // items as given.
    if (savedData_) savedData_->isItemsGiven = true;
    onDialogItemsGiven_.Raise(*this);
}

void OpenedWithItemsSurvivorDialogObject::OpenObject(bool isFromSave) {
    const Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    BaseFixableObject::OpenObject(isFromSave);
    if (!self) return;
    if (CollisionChecker* open = openCollider.Get()) open->SetEnabled(true);
    OnDialogUnlocked.Raise(*this);
    if (!self) return;
    // A run still in progress is cancelled first, because two routines would share the line index
    // and the done flag.
    StopDialog();
    // The character is taken to be inside the zone at opening; an exit event is what pauses the
    // lines.
    canShowBubbles_ = true;
    if (!isActiveAndEnabled()) return;
    Engine::Task<void> routine = TryShowBubble(true);
    // A routine that finished during its first step needs no registration and leaves nothing to
    // cancel.
    if (routine.IsDone()) return;
    dialogRoutine_ = routine.State();
    AddRoutine(dialogRoutine_);
}

void OpenedWithItemsSurvivorDialogObject::StopDialog() {
    // The handle leaves the member before Cancel, so a nested call finds no routine and does
    // nothing.
    std::shared_ptr<Engine::TaskState> routine = std::move(dialogRoutine_);
    dialogRoutine_.reset();
    if (routine && !routine->IsDone()) routine->Cancel();
}

void OpenedWithItemsSurvivorDialogObject::OpenEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (IsMainCharacter(other, character)) canShowBubbles_ = true;
}

void OpenedWithItemsSurvivorDialogObject::OpenExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (IsMainCharacter(other, character)) canShowBubbles_ = false;
}

// Returning false means the bubble service was never asked, so the caller has to run the
// completion itself.
bool OpenedWithItemsSurvivorDialogObject::TryShowLine(const DialogConfig& config, std::function<void()> done) {
    if (config.textKey.IsKeyEmpty() || !UI::TextBubblesManager::IsInstanceExist()) return false;
    // An unknown key is logged by the bubble service and never completes.
    const UI::BubbleTextsKeys* keys = UI::BubbleTextsKeys::Instance();
    std::string text;
    float delay = 0.0f;
    if (keys == nullptr || !keys->TryGetBubbleData(config.textKey.key, text, delay)) return false;
    Units::BaseObject* speaker = nullptr;
    if (config.speakerType == SpeakerType::MainCharacter)
        speaker = charactersManager_ != nullptr ? charactersManager_->GetMainCharacter() : nullptr;
    else
        speaker = connectedBaseObject_.Get();
    if (speaker == nullptr) return false;
    auto* speaking = speaker->GetUnitComponent<::Behaviour::SpeakingBubbleUnitComponent>();
    if (speaking == nullptr) return false;
    UI::TextBubblesManager::Instance()->TryShowBubble(config.textKey, speaking, std::move(done));
    return true;
}

Engine::Task<void> OpenedWithItemsSurvivorDialogObject::TryShowBubble(bool isFirst) {
    const Engine::Ref<OpenedWithItemsSurvivorDialogObject> self(this);
    OnDialogSequenceStarted.Raise(*this);
    if (!self) co_return;
    isLineDone_ = false;
    co_await Engine::Delay(isFirst ? dialogsData_.firstDialogDelay : dialogsData_.dialogDelay);
    if (!self) co_return;
    // Starts from the stored index, so a restarted dialog goes on where the cancelled one stopped.
    for (int i = currentBubbleIndex_;; ++i) {
        const int count = static_cast<int>(dialogsData_.dialogConfigs.size());
        // The count is read afresh for each line. With no lines at all, this closes the object
        // without raising the sequence's end.
        if (i >= count) {
            if (CollisionChecker* open = openCollider.Get()) open->SetEnabled(false);
            dialogsData_ = DialogsData{};
            gameObject()->SetActive(false);
            co_return;
        }
        // Copied, because a listener of the events below may replace dialogsData_ while the line
        // is in use.
        const DialogConfig config = dialogsData_.dialogConfigs[static_cast<std::size_t>(i)];
        const bool bySurvivor = config.speakerType == SpeakerType::ConnectedCharacter;
        if (bySurvivor) OnSpeakingStarted.Raise(config.textKey);
        if (!self) co_return;
        // Reset before the bubble is requested, since the completion may run at once and its true
        // must not be overwritten.
        isLineDone_ = false;
        const bool isLast = i == count - 1;
        // Advanced before the line is shown: with three lines the index goes 1, 2, then 0. A
        // dialog cancelled during the first line therefore restarts at the second.
        currentBubbleIndex_ = isLast ? 0 : i + 1;
        auto done = [self, isLast, bySurvivor] {
            OpenedWithItemsSurvivorDialogObject* object = self.Get();
            if (object == nullptr) return;
            if (isLast) object->OnDialogSequenceEnded.Raise(*object);
            if (!self) return;
            if (bySurvivor) object->OnSpeakingEnded.Raise();
            if (!self) return;
            // Set last, so the routine moves on after the listeners have been told of the line's
            // end.
            object->isLineDone_ = true;
        };
        if (!TryShowLine(config, done)) done();
        if (!self) co_return;
        // The last line waits here too, so the object closes with the character inside the zone.
        co_await Engine::WaitUntil([this] { return isLineDone_ && canShowBubbles_; });
        if (!self) co_return;
    }
}

}  // namespace LevelObjects

#pragma once
// OpenedWithItemsSurvivorDialogObject: the fixable object beside a survivor
// that opens once the player brings the items the survivor asks for (its
// trigger is "Open"); the survivor and the player then talk in speech
// bubbles, and the object switches itself off. A survivor's unlock dialog
// drives it through ISurvivorDialogObject.
//
// Creation follows openCollider (the zone the dialog runs in) and switches
// it off. EnableDialogObject keeps the lines and the storages the items are
// counted in, takes an open text in place of the repair text when one is
// given, moves and sizes the sphere zones of fixCollider and openCollider
// when the lines carry a zone of their own, and initialises the fixable
// object with the needed items (no check on open). SetSavedData restores
// the record (a record whose items were given opens the object as a
// restore) and then, when the items are given, raises SpeakingEnded.
// TryShowView also offers the unlock button at once when the storages hold
// the items. ItemsGiven mirrors the fixable object's OnItemsGiven.
//
// Opening switches openCollider on, raises DialogUnlocked and (re)starts
// the dialog: DialogSequenceStarted, then firstDialogDelay seconds, then
// one line at a time from the current line: a survivor's line raises
// SpeakingStarted, its bubble is shown over the speaker (the main
// character for MainCharacter, otherwise the survivor), and when it is
// done the last line raises DialogSequenceEnded and a survivor's line
// SpeakingEnded. The next line waits for that and for the main character
// standing inside openCollider. A line whose bubble cannot be shown (empty
// key, unknown key, no bubble manager, no speaking component) counts as
// done at once. After the last line openCollider goes off, the lines are
// dropped and the object's scene object is deactivated. The dialog runs as
// a routine of the object and ends with it.
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_survivor_dialog_object.hpp"
#include "level_objects/interactive/base_fixable_object.hpp"
#include "level_objects/model/dialogs_data.hpp"
#include "platform/async/task.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace Units {
class CharactersManager;
}

namespace LevelObjects {

class OpenedWithItemsSurvivorDialogObject : public BaseFixableObject<Level::FixableObjectSavedData>,
                                            public ::Behaviour::ISurvivorDialogObject {
public:
    static constexpr const char* OPEN_TRIGGER_NAME = "Open";

    // Authored.
    Engine::Ref<CollisionChecker> openCollider;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> beforeUnlockLoopSoundController;

    ~OpenedWithItemsSurvivorDialogObject() override;

    // Behaviour::ISurvivorDialogObject.
    Engine::GameObject* DialogGameObject() override { return gameObject(); }
    void EnableDialogObject(const DialogsData& dialogsData, const std::vector<Inventory::ItemData>& neededItems,
                            Inventory::StorageType checkItemsIn, Units::BaseObject* connectedBaseObject,
                            const std::string& overridenOpenText) override;
    void SetSavedData(std::shared_ptr<Level::FixableObjectSavedData> savedData) override;
    const std::string& SaveKey() const override { return saveKey; }
    bool IsOpened() const override { return OpenedObject::IsOpened(); }
    Units::PlayerEntranceLoopSoundController* BeforeUnlockLoopSoundController() override {
        return beforeUnlockLoopSoundController.Get();
    }
    Engine::Event<ISurvivorDialogObject&>& DialogUnlocked() override { return OnDialogUnlocked; }
    Engine::Event<const UI::BubbleTextKey&>& SpeakingStarted() override { return OnSpeakingStarted; }
    Engine::Event<>& SpeakingEnded() override { return OnSpeakingEnded; }
    Engine::Event<ISurvivorDialogObject&>& DialogSequenceStarted() override { return OnDialogSequenceStarted; }
    Engine::Event<ISurvivorDialogObject&>& DialogSequenceEnded() override { return OnDialogSequenceEnded; }
    Engine::Event<ISurvivorDialogObject&>& ItemsGiven() override { return onDialogItemsGiven_; }

    Engine::Event<ISurvivorDialogObject&> OnDialogUnlocked;
    Engine::Event<const UI::BubbleTextKey&> OnSpeakingStarted;
    Engine::Event<> OnSpeakingEnded;
    Engine::Event<ISurvivorDialogObject&> OnDialogSequenceStarted;
    Engine::Event<ISurvivorDialogObject&> OnDialogSequenceEnded;

    // BaseFixableObject.
    using BaseFixableObject::SetSavedData;
    void SetSavedData(const Level::FixableObjectSavedData& record) override;
    Inventory::StorageType StorageTypeToCheckItems() const override { return storageTypeForCheckItems_; }
    Level::SavedObjectType SavedObjectType() const override { return Level::SavedObjectType::DialogWithItemsObject; }
    std::shared_ptr<Level::FixableObjectSavedData> GetDefaultData() const override;
    void TryShowView() override;

    const DialogsData& Dialogs() const { return dialogsData_; }
    const Level::FixableObjectSavedData* SavedData() const { return savedData_.get(); }
    Units::BaseObject* ConnectedUnit() const { return connectedBaseObject_.Get(); }
    bool CanShowBubbles() const { return canShowBubbles_; }
    int CurrentBubbleIndex() const { return currentBubbleIndex_; }

    void Construct(Units::CharactersManager* charactersManager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenedWithItemsSurvivorDialogObject, (BaseFixableObject<Level::FixableObjectSavedData>),
                         (openCollider, beforeUnlockLoopSoundController), (), ())

protected:
    std::string OpenTriggerName() const override { return OPEN_TRIGGER_NAME; }
    void OpenObject(bool isFromSave) override;

private:
    void OpenEntered(Engine::Collider* other);
    void OpenExited(Engine::Collider* other);
    void FixableItemsGiven(BaseFixableObject& object);
    void StopDialog();
    // Shows the line's bubble; false when it cannot be shown, so the line
    // counts as done at once.
    bool TryShowLine(const DialogConfig& config, std::function<void()> done);
    Engine::Task<void> TryShowBubble(bool isFirst);

    DialogsData dialogsData_;
    Inventory::StorageType storageTypeForCheckItems_ = Inventory::StorageType::Player;
    Engine::Ref<Units::BaseObject> connectedBaseObject_;
    Units::CharactersManager* charactersManager_ = nullptr;
    std::shared_ptr<Level::FixableObjectSavedData> savedData_;
    std::shared_ptr<Engine::TaskState> dialogRoutine_;
    Engine::Ref<CollisionChecker> followedOpen_;
    Engine::Event<ISurvivorDialogObject&> onDialogItemsGiven_;
    bool canShowBubbles_ = true;
    bool isLineDone_ = false;
    int currentBubbleIndex_ = 0;
};

}  // namespace LevelObjects

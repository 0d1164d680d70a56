#pragma once
// OpenedWithItemsSurvivorDialogObject: a survivor's dialog that opens when
// the player hands over the needed items, then plays its lines. This is the
// least of the fixable dialog object that a survivor's unlock dialog drives
// (through ISurvivorDialogObject); the fixable objects' repair views, the
// bubbles over the speakers and the dialog zone come with the complete
// level objects.
//
// EnableDialogObject keeps the lines, the needed items, the storages in
// which they are counted (StorageType), the survivor and the open text
// (an empty one keeps repairText), and activates the object.
// SetSavedData keeps the record; when its items count as given they are
// taken as handed over (SpeakingEnded), and unless the object awaits an
// interaction (waitInteractionToOpen) it opens at once as from a save.
//
// Handing over: when the player enters itemsTrigger while the items are not
// given and the storages hold all of them, they are taken from there
// (placement "survivor_dialog"), the record says so, ItemsGiven is raised,
// and the object opens (unless it awaits an interaction: then Interact
// opens it). Opening: IsOpened, DialogUnlocked, then the lines: after
// firstDialogDelay seconds of game time DialogSequenceStarted, then each
// line in order: a line of the survivor raises SpeakingStarted with its
// key, then after dialogDelay seconds SpeakingEnded; a line of the main
// character waits dialogDelay without those events. After the last line,
// DialogSequenceEnded. The lines run as a routine of the object and end
// with it.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/i_survivor_dialog_object.hpp"
#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/player_entrance_checker.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace Level {
class FixableObjectSavedData;
}

namespace LevelObjects {

class OpenedWithItemsSurvivorDialogObject : public Engine::Behaviour, public ::Behaviour::ISurvivorDialogObject {
public:
    static constexpr const char* GIVE_ITEMS_PLACEMENT = "survivor_dialog";

    std::string saveKey;
    std::string repairText;
    bool waitInteractionToOpen = false;
    Engine::Ref<Units::TriggerPlayerEntranceChecker> itemsTrigger;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> beforeUnlockLoopSoundController;

    ~OpenedWithItemsSurvivorDialogObject() override;

    // Behaviour::ISurvivorDialogObject.
    Engine::GameObject* DialogGameObject() override { return gameObject(); }
    void EnableDialogObject(const DialogsData& dialogsData, const std::vector<Inventory::ItemData>& neededItems,
                            Inventory::StorageType storageType, Units::BaseObject* connectedUnit,
                            const std::string& overridenOpenText) override;
    void SetSavedData(std::shared_ptr<Level::FixableObjectSavedData> savedData) override;
    const std::string& SaveKey() const override { return saveKey; }
    bool IsOpened() const override { return isOpened_; }
    Units::PlayerEntranceLoopSoundController* BeforeUnlockLoopSoundController() override {
        return beforeUnlockLoopSoundController.Get();
    }
    Engine::Event<ISurvivorDialogObject&>& DialogUnlocked() override { return OnDialogUnlocked; }
    Engine::Event<const UI::BubbleTextKey&>& SpeakingStarted() override { return OnSpeakingStarted; }
    Engine::Event<>& SpeakingEnded() override { return OnSpeakingEnded; }
    Engine::Event<ISurvivorDialogObject&>& DialogSequenceStarted() override { return OnDialogSequenceStarted; }
    Engine::Event<ISurvivorDialogObject&>& DialogSequenceEnded() override { return OnDialogSequenceEnded; }
    Engine::Event<ISurvivorDialogObject&>& ItemsGiven() override { return OnItemsGiven; }

    Engine::Event<ISurvivorDialogObject&> OnDialogUnlocked;
    Engine::Event<const UI::BubbleTextKey&> OnSpeakingStarted;
    Engine::Event<> OnSpeakingEnded;
    Engine::Event<ISurvivorDialogObject&> OnDialogSequenceStarted;
    Engine::Event<ISurvivorDialogObject&> OnDialogSequenceEnded;
    Engine::Event<ISurvivorDialogObject&> OnItemsGiven;

    // Hands the items over when the storages hold them; true when given.
    bool TryGiveItems();
    // The awaited interaction: opens an object whose items were given.
    void Interact();
    bool IsItemsGiven() const { return isItemsGiven_; }
    const std::string& OpenText() const { return openText_; }
    const Level::FixableObjectSavedData* SavedData() const { return savedData_.get(); }
    Units::BaseObject* ConnectedUnit() const { return connectedUnit_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenedWithItemsSurvivorDialogObject, (),
                         (saveKey, repairText, waitInteractionToOpen, itemsTrigger, beforeUnlockLoopSoundController),
                         (), ())

private:
    void PlayerEntered(Units::MainCharacter* character);
    void Open();
    Engine::Task<void> PlayLines();

    DialogsData dialogsData_;
    std::vector<Inventory::ItemData> neededItems_;
    Inventory::StorageType storageType_ = Inventory::StorageType::Player;
    Engine::Ref<Units::BaseObject> connectedUnit_;
    std::string openText_;
    std::shared_ptr<Level::FixableObjectSavedData> savedData_;
    Engine::Ref<Units::TriggerPlayerEntranceChecker> followedTrigger_;
    bool isItemsGiven_ = false;
    bool isOpened_ = false;
};

}  // namespace LevelObjects

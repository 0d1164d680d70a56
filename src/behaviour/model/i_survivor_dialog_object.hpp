#pragma once
// ISurvivorDialogObject: what a survivor's unlock dialog asks of its dialog
// object (the level objects' OpenedWithItemsSurvivorDialogObject implements
// it): its set-up with the dialog's lines, the needed items, the storages
// the items are counted in, the survivor and an open text in place of its
// own; its saved record (applied at once: an object whose items count as
// given and that awaits no interaction opens then); its save key, whether
// it is opened, its loop sound while locked, and its events.
//
// Events: DialogUnlocked (the items were handed over and it opened),
// SpeakingStarted and SpeakingEnded (lines of the survivor only),
// DialogSequenceStarted (when the lines start, before the first-line
// delay), DialogSequenceEnded (when the last line's bubble is done),
// ItemsGiven (the fixable object's).
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "inventory/model/storage_type.hpp"
#include "level_objects/model/dialogs_data.hpp"
#include "platform/events/event.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace Engine {
class GameObject;
}
namespace Level {
class FixableObjectSavedData;
}
namespace Units {
class BaseObject;
class PlayerEntranceLoopSoundController;
}  // namespace Units

namespace Behaviour {

class ISurvivorDialogObject {
public:
    virtual ~ISurvivorDialogObject() = default;

    virtual Engine::GameObject* DialogGameObject() = 0;
    virtual void EnableDialogObject(const LevelObjects::DialogsData& dialogsData,
                                    const std::vector<Inventory::ItemData>& neededItems,
                                    Inventory::StorageType storageType, Units::BaseObject* connectedUnit,
                                    const std::string& overridenOpenText) = 0;
    virtual void SetSavedData(std::shared_ptr<Level::FixableObjectSavedData> savedData) = 0;
    virtual const std::string& SaveKey() const = 0;
    virtual bool IsOpened() const = 0;
    // None when the object has no loop sound.
    virtual Units::PlayerEntranceLoopSoundController* BeforeUnlockLoopSoundController() = 0;

    virtual Engine::Event<ISurvivorDialogObject&>& DialogUnlocked() = 0;
    virtual Engine::Event<const UI::BubbleTextKey&>& SpeakingStarted() = 0;
    virtual Engine::Event<>& SpeakingEnded() = 0;
    virtual Engine::Event<ISurvivorDialogObject&>& DialogSequenceStarted() = 0;
    virtual Engine::Event<ISurvivorDialogObject&>& DialogSequenceEnded() = 0;
    virtual Engine::Event<ISurvivorDialogObject&>& ItemsGiven() = 0;
};

}  // namespace Behaviour

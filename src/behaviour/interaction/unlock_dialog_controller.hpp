#pragma once
// UnlockDialogController: binds one dialog object to a survivor. It turns
// the dialog's events into animation steps of the survivor, played one
// after another, and passes the events on to whoever started the dialog.
//
// The constructor finds the survivor's animation component and starts the
// step routine at once, through the start operation the unit component
// gives (the routine lives on that component's object). StartControl keeps
// the steps, enables the dialog object (the items counted in the storages
// usable now) and gives it its saved record before it subscribes, so an
// opening from an earlier game is not seen; then, when the dialog object
// has a loop sound, it may play only while the survivor is alive, the
// object is active and not opened.
//
// Handlers only queue steps: unlocked queues the unlock sequence, a line of
// the survivor queues the start step, its end the end step; each of those
// stops the loop sound. The routine takes the first waiting step (checked
// once a frame), plays it (its change info when that names a unit state,
// else its state when not None, else nothing; a state the survivor's
// animator lacks plays nothing and is reported by the animation layer) and
// waits its duration of game time.
//
// The end of the dialog sequence is told to every listener first, then to
// the sequence-end handler (the unit component ends the dialog there).
//
// Dispose: stops the loop sound, unsubscribes from the dialog object when
// it still exists, stops the routine and clears the six events; a second
// call does nothing, and the destructor runs it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/dialogs_states.hpp"
#include "behaviour/model/i_survivor_dialog_object.hpp"
#include "platform/async/task.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/interface_ref.hpp"

namespace Units {
class AnimationUnitComponent;
class BaseObject;
class PlayerEntranceLoopSoundController;
}  // namespace Units

namespace Behaviour {

class UnlockDialogController : public std::enable_shared_from_this<UnlockDialogController> {
public:
    using StartRoutine = std::function<std::shared_ptr<Engine::TaskState>(Engine::Task<void>)>;
    using StopRoutine = std::function<void(const std::shared_ptr<Engine::TaskState>&)>;

    Engine::Event<> OnItemsGiven;
    Engine::Event<UnlockDialogController&> OnDialogUnlocked;
    Engine::Event<const UI::BubbleTextKey&> OnSpeakingStarted;
    Engine::Event<> OnSpeakingEnded;
    Engine::Event<UnlockDialogController&> OnDialogSequenceStarted;
    Engine::Event<UnlockDialogController&> OnDialogSequenceEnded;

    UnlockDialogController(ISurvivorDialogObject* dialogObject, Units::BaseObject* connectedCharacter,
                           StartRoutine startRoutine, StopRoutine stopRoutine);
    ~UnlockDialogController();
    UnlockDialogController(const UnlockDialogController&) = delete;
    UnlockDialogController& operator=(const UnlockDialogController&) = delete;

    void StartControl(const DialogsStates& dialogsStates, const LevelObjects::DialogsData& dialogData,
                      const std::vector<Inventory::ItemData>& neededItems, bool isItemsGiven,
                      const std::string& overridenOpenText);
    void Dispose();
    // Called once the sequence's end was told to every listener of
    // OnDialogSequenceEnded (the unit component ends the dialog there, so
    // its own end does not take the event from the later listeners).
    void SetSequenceEndedHandler(std::function<void(UnlockDialogController&)> handler) {
        sequenceEndedHandler_ = std::move(handler);
    }

    // None once the dialog object is destroyed.
    ISurvivorDialogObject* SurvivorDialogObject() const { return dialogObject_.Get(); }
    Units::BaseObject* ConnectedCharacter() const { return connectedCharacter_.Get(); }
    // Steps waiting to be played.
    int QueuedSteps() const { return static_cast<int>(dialogQueue_.size()); }
    bool IsDisposed() const { return isDisposed_; }

private:
    Engine::Task<void> RunSteps();
    void PlayStep(const DialogStateModel& step);
    void StopLoopSound();
    void Unsubscribe();
    void DialogUnlocked(ISurvivorDialogObject& dialogObject);
    void SpeakingStarted(const UI::BubbleTextKey& key);
    void SpeakingEnded();
    void ItemsGiven(ISurvivorDialogObject& dialogObject);
    void SequenceStarted(ISurvivorDialogObject& dialogObject);
    void SequenceEnded(ISurvivorDialogObject& dialogObject);

    std::deque<DialogStateModel> dialogQueue_;
    Units::InterfaceRef<ISurvivorDialogObject> dialogObject_;
    Engine::Ref<Units::BaseObject> connectedCharacter_;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent_;
    DialogsStates dialogsStates_;
    std::shared_ptr<Engine::TaskState> dialogRoutine_;
    StartRoutine startRoutine_;
    StopRoutine stopRoutine_;
    std::function<void(UnlockDialogController&)> sequenceEndedHandler_;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> beforeUnlockLoopSoundController_;
    bool isSubscribed_ = false;
    bool isDisposed_ = false;
};

}  // namespace Behaviour

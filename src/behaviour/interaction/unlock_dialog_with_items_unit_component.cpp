/*
 * Creates, registers and ends the unlock dialogs of one unit. StartDialog builds the dialog object
 * and its controller and enters the controller in createdDialogControllers, whose shared pointers
 * keep running dialogs alive. Each way of ending takes the controller out of that map first and
 * then goes through EndController. Callbacks handed to a controller hold a weak reference to this
 * component, because a caller may keep the controller longer than the component lives.
 */
#include "behaviour/interaction/unlock_dialog_with_items_unit_component.hpp"

#include <utility>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_object.hpp"

namespace Behaviour {

UnlockDialogWithItemsUnitComponent::~UnlockDialogWithItemsUnitComponent() = default;

UnlockDialogWithItemsUnitComponent::ControllerPtr UnlockDialogWithItemsUnitComponent::StartDialog(
    const void* id, const DialogsStates& dialogsStates, const LevelObjects::DialogsData& dialogData,
    const std::vector<Inventory::ItemData>& neededItems, bool isItemsGiven, const std::string& openText) {
    const std::string unitName = Engine::Log::Printable(gameObject()->name());
    // Tested before anything is instantiated, so a refused call leaves no object behind. The id is
    // only compared as an address and never dereferenced.
    if (createdDialogControllers.count(id) != 0) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("A dialog of this caller still runs on " + unitName);
        return nullptr;
    }
    Engine::GameObject* original = openedWithItemsSurvivorDialogObjectTemplate.Get();
    // A missing template gives null here and ends in the same error as a template without a dialog
    // object.
    Engine::GameObject* created =
        original != nullptr ? Engine::Instantiate(original, openedWithItemsDialogObjectParent.Get()) : nullptr;
    auto* dialogObject = created != nullptr ? created->GetComponent<ISurvivorDialogObject>() : nullptr;
    if (dialogObject == nullptr) {
        // The instance is already in the scene under the parent, so it has to be destroyed before
        // giving up.
        if (created != nullptr) Engine::Destroy(created);
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("The dialog object template of " + unitName +
                                                                  " carries no dialog object");
        return nullptr;
    }
    Engine::Ref<UnlockDialogWithItemsUnitComponent> self(this);
    auto controller = std::make_shared<UnlockDialogController>(
        dialogObject, AttachedObject(),
        [self](Engine::Task<void> routine) {
            // This runs inside the controller's constructor. The state is returned even when the
            // owner is gone and the routine was cancelled, so the controller still holds a state
            // it can stop later.
            std::shared_ptr<Engine::TaskState> state = routine.State();
            if (UnlockDialogWithItemsUnitComponent* owner = self.Get())
                owner->AddRoutine(state);
            else
                state->Cancel();
            return state;
        },
        [](const std::shared_ptr<Engine::TaskState>& routine) {
            if (routine) routine->Cancel();
        });
    controller->StartControl(dialogsStates, dialogData, neededItems, isItemsGiven, openText);
    // Enabling the dialog may have destroyed this component. Its map must not be touched then, and
    // the controller goes back to the caller unregistered.
    if (!self) return controller;
    // The controller stores this function, so it captures only the component's reference;
    // capturing the controller's shared pointer would make it own itself.
    controller->SetSequenceEndedHandler([self](UnlockDialogController& ended) {
        if (UnlockDialogWithItemsUnitComponent* owner = self.Get()) owner->SequenceEnded(ended);
    });
    // Registered before the event, so that a listener finds the dialog in CurrentDialogControllers
    // and can remove it. The local pointer keeps the controller alive for the return even then.
    createdDialogControllers[id] = controller;
    OnDialogCreated.Raise(*controller);
    return controller;
}

std::vector<UnlockDialogWithItemsUnitComponent::ControllerPtr>
UnlockDialogWithItemsUnitComponent::CurrentDialogControllers() const {
    std::vector<ControllerPtr> controllers;
    // The shared pointers are copied, so a caller may end dialogs while walking the result. The
    // order is that of the id addresses, not of the starts.
    for (const auto& [id, controller] : createdDialogControllers) controllers.push_back(controller);
    return controllers;
}

void UnlockDialogWithItemsUnitComponent::RemoveDialogController(const void* id) {
    auto found = createdDialogControllers.find(id);
    if (found == createdDialogControllers.end()) return;
    // Holds the controller past the erase, which may drop its last other owner. OnDialogEnded is
    // not raised on this path.
    ControllerPtr controller = found->second;
    createdDialogControllers.erase(found);
    EndController(*controller);
}

void UnlockDialogWithItemsUnitComponent::SequenceEnded(UnlockDialogController& ended) {
    ControllerPtr controller;
    for (auto it = createdDialogControllers.begin(); it != createdDialogControllers.end(); ++it)
        if (it->second.get() == &ended) {
            controller = it->second;
            // Erased before OnDialogEnded, so a listener can start a new dialog under the same id,
            // and a removal of the old one finds nothing to end twice.
            createdDialogControllers.erase(it);
            break;
        }
    if (!controller) return;
    Engine::Ref<UnlockDialogWithItemsUnitComponent> self(this);
    OnDialogEnded.Raise(*controller);
    EndController(*controller);
    (void)self;
}

void UnlockDialogWithItemsUnitComponent::EndController(UnlockDialogController& controller) {
    // Destroying takes effect when the frame ends, so Dispose can still reach the dialog object to
    // stop the sound and unsubscribe.
    if (ISurvivorDialogObject* dialogObject = controller.SurvivorDialogObject())
        if (Engine::GameObject* object = dialogObject->DialogGameObject()) Engine::Destroy(object);
    controller.Dispose();
}

void UnlockDialogWithItemsUnitComponent::EndAll() {
    // The map is emptied into a local one first: a call that starts or removes a dialog during the
    // loop then cannot disturb the iteration.
    std::map<const void*, ControllerPtr> controllers = std::move(createdDialogControllers);
    createdDialogControllers.clear();
    for (auto& [id, controller] : controllers) EndController(*controller);
}

void UnlockDialogWithItemsUnitComponent::Kill(const std::string& killerName,
                                              const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    EndAll();
}

void UnlockDialogWithItemsUnitComponent::OnDestroy() { EndAll(); }

}  // namespace Behaviour

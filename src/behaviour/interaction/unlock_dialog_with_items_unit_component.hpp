#pragma once
// UnlockDialogWithItemsUnitComponent: the dialogs a survivor holds that the
// player unlocks by handing over items. StartDialog makes one dialog object
// from the template under openedWithItemsDialogObjectParent and one
// UnlockDialogController over it, keyed by the caller's id (at most one
// running dialog per id), starts the control, follows the end of its dialog
// sequence (after the controller's own listeners heard it) and raises
// OnDialogCreated. The controller's step routine runs
// on this component's object.
//
// Ending a dialog (its sequence ended, RemoveDialogController, the unit's
// death) destroys the dialog object and disposes the controller. A
// sequence that ends raises OnDialogEnded with its controller first; the
// unit's death ends every dialog without OnDialogEnded. Destroying the
// component ends its dialogs the same way.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/unlock_dialog_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Units {
class BaseObject;
}

namespace Behaviour {

class UnlockDialogWithItemsUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    using ControllerPtr = std::shared_ptr<UnlockDialogController>;

    Engine::Event<UnlockDialogController&> OnDialogCreated;
    Engine::Event<UnlockDialogController&> OnDialogEnded;

    // A template whose object carries an ISurvivorDialogObject.
    Engine::Ref<Engine::GameObject> openedWithItemsSurvivorDialogObjectTemplate;
    Engine::Ref<Engine::Transform> openedWithItemsDialogObjectParent;

    ~UnlockDialogWithItemsUnitComponent() override;

    // None (with an error naming the unit) when the template carries no
    // dialog object, or when a dialog of that id still runs.
    ControllerPtr StartDialog(const void* id, const DialogsStates& dialogsStates,
                              const LevelObjects::DialogsData& dialogData,
                              const std::vector<Inventory::ItemData>& neededItems, bool isItemsGiven,
                              const std::string& openText);
    std::vector<ControllerPtr> CurrentDialogControllers() const;
    void RemoveDialogController(const void* id);

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UnlockDialogWithItemsUnitComponent, (),
                         (openedWithItemsSurvivorDialogObjectTemplate, openedWithItemsDialogObjectParent), (), ())

private:
    void SequenceEnded(UnlockDialogController& controller);
    static void EndController(UnlockDialogController& controller);
    void EndAll();

    std::map<const void*, ControllerPtr> createdDialogControllers;
};

}  // namespace Behaviour

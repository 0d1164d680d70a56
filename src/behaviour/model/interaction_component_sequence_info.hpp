#pragma once
// InteractionComponentSequenceInfo: one request to the player's stand-still
// interaction: the interactable, the id that makes several requests one
// interaction (none: the interactable itself), the callbacks (completed or
// not, started, progress 0..1), a progress view replacing the default one
// (none: the default) and whether the interaction runs while units are in
// the player's target.
#include <functional>

#include "behaviour/model/i_interactable.hpp"
#include "platform/object/object.hpp"
#include "units/model/interface_ref.hpp"

namespace Units {
class BaseObject;
}

namespace Behaviour {

class PickProgress;

struct InteractionComponentSequenceInfo {
    using CompleteCallback = std::function<void(Units::BaseObject* unit, bool isCompleted)>;
    using StartedCallback = std::function<void(Units::BaseObject* unit)>;
    using ProgressCallback = std::function<void(float fraction)>;

    Units::InterfaceRef<IInteractable> interactable;
    const void* interactableId = nullptr;
    CompleteCallback onComplete;
    StartedCallback onStarted;
    ProgressCallback onProgress;
    Engine::Ref<PickProgress> templateRewrite;
    bool canInteractIfAnyUnitsNear = false;

    InteractionComponentSequenceInfo() = default;
    InteractionComponentSequenceInfo(Units::InterfaceRef<IInteractable> interactable, CompleteCallback onComplete,
                                     StartedCallback onStarted, Engine::Ref<PickProgress> templateRewrite = {},
                                     bool canInteractIfAnyUnitsNear = false, ProgressCallback onProgress = nullptr)
        : interactable(std::move(interactable)),
          onComplete(std::move(onComplete)),
          onStarted(std::move(onStarted)),
          onProgress(std::move(onProgress)),
          templateRewrite(std::move(templateRewrite)),
          canInteractIfAnyUnitsNear(canInteractIfAnyUnitsNear) {}
};

}  // namespace Behaviour

#pragma once
// EffectUpdateListener: pauses its object's effect while the update loop is
// locked (a pausing window is open) and resumes it after. Initialize runs
// when it is enabled and again when its object starts: it finds the effect
// handler of its object when none is set and pauses the effect when the
// loop is locked. Every change of the lock then resumes or pauses it.
//
// Pooled effects are switched on and off many times a second, and
// subscribing to the lock's event allocates: this listener follows the
// event from its creation to its destruction instead of from each enabling
// to the next disabling, and ignores changes while it is disabled, which
// is the same to the effect.
#include <boost/describe/class.hpp>

#include "core/update/update_listeners.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_handler.hpp"

namespace UI {

class EffectUpdateListener : public Core::BaseUpdateListener {
public:
    Engine::Ref<EffectHandler> handler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override {}
    void OnDestroy() override;
    void Start() override;
    void Initialize(bool canUpdate) override;
    void UpdateManager_OnCanUpdateChange(bool canUpdate) override;

    BOOST_DESCRIBE_CLASS(EffectUpdateListener, (), (handler), (), ())
};

}  // namespace UI

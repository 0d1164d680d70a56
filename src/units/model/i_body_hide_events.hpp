#pragma once
// IBodyHideEvents: a unit component that hides a dead unit's body (the
// death component) tells when the body starts to sink. The unit's weapon
// component waits for it before dropping a weapon that keeps attacking on
// a kill.
#include "platform/events/event.hpp"

namespace Units {

class IBodyHideEvents {
public:
    virtual ~IBodyHideEvents() = default;
    virtual Engine::Event<>& OnStartHide() = 0;
};

}  // namespace Units

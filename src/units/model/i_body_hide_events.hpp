#pragma once
// IBodyHideEvents: a unit component that hides a dead unit's body (the
// death component) tells when the body starts to sink. The unit's weapon
// component waits for it before dropping a gun or a weapon that keeps
// attacking on a kill.
#include "platform/events/event.hpp"

namespace Units {

class IBodyHideEvents {
public:
    virtual ~IBodyHideEvents() = default;
    // Raised when the body starts to hide.
    virtual Engine::Event<>& StartHideEvent() = 0;
};

}  // namespace Units

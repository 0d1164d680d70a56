#pragma once
// ILockable: an element that a lock switches off and an unlock back on,
// telling its followers through OnLockStateChanged (true when locked).
#include "platform/events/event.hpp"

namespace UI {

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual Engine::Event<bool>& OnLockStateChanged() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace UI

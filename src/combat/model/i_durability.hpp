#pragma once
// IDurability: a durability source: its durability (0 to 1), the event of
// its changes, and Dispose, which lets go of what it watches.
#include "platform/events/event.hpp"

namespace Combat {

class IDurability {
public:
    virtual ~IDurability() = default;
    virtual float Durability() const = 0;
    virtual Engine::Event<float>& OnDurabilityChanged() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Combat

#pragma once
// BaseBunkerSection: a section of the bunker level, kept in the level's
// bunker sections controller as its concrete kind: the controller
// initialises it, follows its completion and disposes it.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"

namespace Base {

class BaseBunkerSection {
public:
    virtual ~BaseBunkerSection() = default;

    // Raised with the section when it is completed.
    Engine::Event<BaseBunkerSection*> OnCompleted;

    virtual void Initialize() {}
    virtual void Dispose() {}

    BOOST_DESCRIBE_CLASS(BaseBunkerSection, (), (), (), ())
};

}  // namespace Base

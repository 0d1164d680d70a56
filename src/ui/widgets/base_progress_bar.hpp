#pragma once
// BaseProgressBar: a component whose Show and Hide do nothing (nothing
// derives from it).
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace UI {

class BaseProgressBar : public Engine::Behaviour {
public:
    void Show() {}
    void Hide(bool /*isImmediately*/) {}

    BOOST_DESCRIBE_CLASS(BaseProgressBar, (), (), (), ())
};

}  // namespace UI

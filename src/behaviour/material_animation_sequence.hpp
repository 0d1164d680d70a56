#pragma once
// MaterialAnimationSequence: a material animation of a body piece (a
// broken part fading): Initialize once, when the piece's object is made;
// StartAnimation plays it forward (true) or backward. It records the calls
// it gets.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"

namespace Behaviour {

class MaterialAnimationSequence : public Engine::Behaviour {
public:
    void Initialize() { calls_.push_back("Initialize"); }
    void StartAnimation(bool isForward) { calls_.push_back(isForward ? "Forward" : "Backward"); }
    const std::vector<std::string>& Calls() const { return calls_; }

    BOOST_DESCRIBE_CLASS(MaterialAnimationSequence, (), (), (), ())

private:
    std::vector<std::string> calls_;
};

}  // namespace Behaviour

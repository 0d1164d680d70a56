#pragma once
// MaterialAnimationSequence: a material animation of a body piece (a
// broken part fading, Units::IMaterialAnimationSequence). It records the
// calls it gets.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "units/model/body_services.hpp"

namespace Behaviour {

class MaterialAnimationSequence : public Engine::Behaviour, public Units::IMaterialAnimationSequence {
public:
    void Initialize() override { calls_.push_back("Initialize"); }
    void StartAnimation(bool isForward) override { calls_.push_back(isForward ? "Forward" : "Backward"); }
    const std::vector<std::string>& Calls() const { return calls_; }

    BOOST_DESCRIBE_CLASS(MaterialAnimationSequence, (), (), (), ())

private:
    std::vector<std::string> calls_;
};

}  // namespace Behaviour

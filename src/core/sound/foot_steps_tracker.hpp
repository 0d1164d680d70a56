#pragma once
// FootStepsTracker: tells the steps of a walking body. Each frame the
// threshold is the height of checkOriginTransform plus
// yAdditionalCheckOffset; a foot whose height is above the threshold is
// raised. A foot that was raised on the previous frame and is not raised
// now has stepped: OnFootStep is raised, once per foot and crossing, in the
// order of footTransforms. Every foot starts not raised. Without a check
// origin, or for a foot that is gone, nothing is told.
#include <boost/describe/class.hpp>
#include <unordered_map>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Core::Sounds {

class FootStepsTracker : public Engine::Behaviour {
public:
    Engine::Event<> OnFootStep;
    Engine::Ref<Engine::Transform> checkOriginTransform;
    std::vector<Engine::Ref<Engine::Transform>> footTransforms;
    float yAdditionalCheckOffset = 0;

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(FootStepsTracker, (), (checkOriginTransform, footTransforms, yAdditionalCheckOffset), (), ())

private:
    // Whether each foot was raised on the last frame, by its transform.
    std::unordered_map<const Engine::Transform*, bool> footPositions;
    Engine::DestructionWatch watch;
};

}  // namespace Core::Sounds

#pragma once
// CameraZoomInfo: how the map camera moves to a place: over `duration`
// seconds with `curve` as its easing.
#include <boost/describe/class.hpp>

#include "platform/tween/animation_curve.hpp"

namespace WorldMap {

struct CameraZoomInfo {
    float duration = 1;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};
BOOST_DESCRIBE_STRUCT(CameraZoomInfo, (), (duration, curve))

}  // namespace WorldMap

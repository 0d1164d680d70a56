#pragma once
// CameraMovementSettings: how a drag of the map moves the map camera: the
// screen-to-world sensitivity per axis, the bounds of the camera's offset
// from its start position, the inertia's slowing per second after a drag,
// and the zoom values (read, but no zoom is applied).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace WorldMap {

struct CameraOffsetRange {
    glm::vec3 minValue{-80.0f, 0.0f, -90.0f};
    glm::vec3 maxValue{80.0f, 0.0f, 90.0f};
};
BOOST_DESCRIBE_STRUCT(CameraOffsetRange, (), (minValue, maxValue))

struct CameraMovementSettings {
    glm::vec2 sensitivity{1.0f, 1.0f};
    UI::TweenAnimationInfo returnCameraToDefaultPositionAnimation;
    CameraOffsetRange minMaxOffset;
    float inertiaDrag = 1;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxFieldOfViewZoomFactor{1, 1};
    float zoomCoefficient = 1;
    float wheelZoomCoefficient = 1;
};
BOOST_DESCRIBE_STRUCT(CameraMovementSettings, (),
                      (sensitivity, returnCameraToDefaultPositionAnimation, minMaxOffset, inertiaDrag,
                       minMaxFieldOfViewZoomFactor, zoomCoefficient, wheelZoomCoefficient))

}  // namespace WorldMap

#pragma once
// MaterialColorInfo: one colour animation of a map line: the named colour
// property of the line's material goes from fromColor to toColor over
// `duration` seconds with `curve` as its easing (and back for a fade-out).
#include <boost/describe/class.hpp>
#include <string>

#include "platform/tween/animation_curve.hpp"
#include "platform/util/color.hpp"

namespace WorldMap {

struct MaterialColorInfo {
    float duration = 0.5f;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Color fromColor = Engine::Color::white();
    Engine::Color toColor = Engine::Color::white();
    std::string colorPropertyName = "_Color";
    // The slot of the line renderers' materials it animates.
    int materialIndex = 0;
};
BOOST_DESCRIBE_STRUCT(MaterialColorInfo, (), (duration, curve, fromColor, toColor, colorPropertyName, materialIndex))

}  // namespace WorldMap

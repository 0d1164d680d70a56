#pragma once
// Light: a light source; its enabled flag switches it on and off. Headless
// it keeps its kind, colour and intensity; nothing is lit.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/util/color.hpp"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
BOOST_DESCRIBE_ENUM(LightType, Spot, Directional, Point)

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;

    BOOST_DESCRIBE_CLASS(Light, (), (type, color, intensity), (), ())
};

}  // namespace Engine

#pragma once
// Gradient: a colour along a value from 0 to 1, as the engine's gradient:
// colour keys and alpha keys, each a value at a time in 0..1, evaluated
// separately and joined. Blend interpolates linearly between the keys on
// either side of the time; Fixed takes the first key at or after it
// (PerceptualBlend is read and blends as Blend). Before the first key the
// first key holds, after the last the last; keys may come in any order
// (the evaluation looks for the neighbours, it does not sort); keys with a
// time that is not a finite number are skipped. Without colour keys the
// colour is white, without alpha keys the alpha is 1. The time is clamped
// to 0..1 (NaN reads as 0).
//
// A Gradient is a value: a copy is deep. Content form:
//   {"colorKeys": [{"color": {"r":1,"g":0,"b":0,"a":1}, "time": 0}, ...],
//    "alphaKeys": [{"alpha": 1, "time": 0}, ...], "mode": "Blend"}
// Evaluation allocates nothing and looks at each key once.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <vector>

#include "platform/util/color.hpp"

namespace Engine {

enum class GradientMode : int { Blend = 0, Fixed = 1, PerceptualBlend = 2 };
BOOST_DESCRIBE_ENUM(GradientMode, Blend, Fixed, PerceptualBlend)

struct GradientColorKey {
    Color color{1, 1, 1, 1};
    float time = 0;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};
BOOST_DESCRIBE_STRUCT(GradientColorKey, (), (color, time))

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};
BOOST_DESCRIBE_STRUCT(GradientAlphaKey, (), (alpha, time))

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};
BOOST_DESCRIBE_STRUCT(Gradient, (), (colorKeys, alphaKeys, mode))

}  // namespace Engine

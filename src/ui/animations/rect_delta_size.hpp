#pragma once
// RectDeltaSize: a pair of sizes on one axis, hidden (begin) and shown (end).
#include <boost/describe/class.hpp>

namespace UI {

class RectDeltaSize {
public:
    float beginSize = 0;
    float endSize = 0;

    RectDeltaSize() = default;
    RectDeltaSize(float beginSize, float endSize) : beginSize(beginSize), endSize(endSize) {}

    BOOST_DESCRIBE_CLASS(RectDeltaSize, (), (beginSize, endSize), (), ())
};

}  // namespace UI

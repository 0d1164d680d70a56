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

// One axis of a size animation's begin or end size: the authored size when
// the animation changes that axis, else the size the rect has now.
inline float BeginSizeOnAxis(bool isNeedChange, const RectDeltaSize& size, float current) {
    return isNeedChange ? size.beginSize : current;
}
inline float EndSizeOnAxis(bool isNeedChange, const RectDeltaSize& size, float current) {
    return isNeedChange ? size.endSize : current;
}

}  // namespace UI

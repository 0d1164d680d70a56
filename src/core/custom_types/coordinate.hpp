#pragma once
// Coordinate: an integer grid coordinate.
#include <boost/describe/class.hpp>

namespace FyrnCommon::CustomTypes {

class Coordinate {
public:
    int x = 0;
    int y = 0;

    Coordinate() = default;
    Coordinate(int x, int y) : x(x), y(y) {}
    Coordinate(const Coordinate& other) = default;
    Coordinate& operator=(const Coordinate& other) = default;

    // True when the other coordinate exists and both axes are equal.
    bool IsEquals(const Coordinate* coordinate) const {
        return coordinate != nullptr && coordinate->x == x && coordinate->y == y;
    }

    BOOST_DESCRIBE_CLASS(Coordinate, (), (x, y), (), ())
};

}  // namespace FyrnCommon::CustomTypes

#pragma once
// DividedBy: a vector's three components divided by one number in a single
// vector divide (the compiler makes a scalar divide and a two-wide one of
// v / divisor), each quotient the same as the scalar one. A step that
// normalises a direction waits on the divide, and a second one has to
// wait for the first.
#include <glm/vec3.hpp>

namespace Behaviour {

inline glm::vec3 DividedBy(const glm::vec3& v, float divisor) {
    using Float4 = float __attribute__((vector_size(16)));
    const Float4 quotient = Float4{v.x, v.y, v.z, 0.0f} / divisor;
    return glm::vec3(quotient[0], quotient[1], quotient[2]);
}

}  // namespace Behaviour

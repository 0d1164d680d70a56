#pragma once
// IExplosive: what a blast sets off (explosive level objects and weapons of
// the combat subsystem implement it; units never include those). Explode
// is called with the centre of the blast that reached it.
#include <glm/vec3.hpp>

namespace Units {

class IExplosive {
public:
    virtual ~IExplosive() = default;
    virtual void Explode(const glm::vec3& center) = 0;
};

}  // namespace Units

#pragma once
// ObjectInPartsInfo: one piece of an object that breaks into parts: its
// rigid body, whether it is a main piece (one that stays where the object
// was held for a while) and its own forces, which replace the object's
// defaults when isRewriteForce.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Combat {

struct ObjectInPartsInfo {
    Engine::Ref<Engine::Rigidbody> rigidbody;
    bool isMainPart = false;
    bool isRewriteForce = false;
    float upForce = 0;
    float sideForce = 0;

    // The piece's transform (the rigid body's), or none.
    Engine::Transform* Transform() const {
        const Engine::Rigidbody* body = rigidbody.Get();
        return body != nullptr ? body->transform() : nullptr;
    }
    float GetUpForce(float defaultForce) const { return isRewriteForce ? upForce : defaultForce; }
    float GetSideForce(float defaultForce) const { return isRewriteForce ? sideForce : defaultForce; }
};
BOOST_DESCRIBE_STRUCT(ObjectInPartsInfo, (), (rigidbody, isMainPart, isRewriteForce, upForce, sideForce))

}  // namespace Combat

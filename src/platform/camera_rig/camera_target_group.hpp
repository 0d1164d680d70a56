#pragma once
// CameraTargetGroup: a set of transforms a camera follows or looks at as
// one. Its point is the weighted centre of its members (weight above 0, the
// transform alive); with none such, its own position. Radius is that of the
// sphere around the point that holds every counted member's sphere.
//
// AddMember of a transform already in the group updates its weight and
// radius; a negative weight or radius counts as 0.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Engine::CameraRig {

struct CameraTargetGroupMember {
    Ref<Transform> target;
    float weight = 1.0f;
    float radius = 0.0f;
};
BOOST_DESCRIBE_STRUCT(CameraTargetGroupMember, (), (target, weight, radius))

class CameraTargetGroup : public Behaviour {
public:
    std::vector<CameraTargetGroupMember> targets;

    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(const Transform* target);
    // The member's index, or -1.
    int FindMember(const Transform* target) const;
    // No member counts (none, all weightless or destroyed).
    bool IsEmpty() const;

    glm::vec3 Position() const;
    float Radius() const;

    BOOST_DESCRIBE_CLASS(CameraTargetGroup, (), (targets), (), ())
};

}  // namespace Engine::CameraRig

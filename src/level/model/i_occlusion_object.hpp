#pragma once
// IOcclusionObject: an object that the level's camera field tests against
// its box each frame: the bounds are OccludedTransform's position
// +- HalfBoundSize. When they start to overlap the field, the field sets
// IsOccluded to true and calls EnterOcclusion; when they stop, it sets it to
// false and calls ExitOcclusion.
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Level {

class IOcclusionObject {
public:
    virtual ~IOcclusionObject() = default;
    virtual void EnterOcclusion() = 0;
    virtual void ExitOcclusion() = 0;
    virtual bool IsOccluded() const = 0;
    virtual void SetIsOccluded(bool value) = 0;
    virtual Engine::Transform* OccludedTransform() const = 0;
    virtual glm::vec3 HalfBoundSize() const = 0;
};

}  // namespace Level

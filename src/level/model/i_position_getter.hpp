#pragma once
// The spawn position getters (IPositionGetter, held by reference and named
// by their class): a random point in a disc around one of several base
// points, or in a square at one of several base points.
//
// Initialize chooses the first point; RegenerateSeed chooses a new one (an
// element of the list drawn uniformly from the shared random source);
// TryGetPosition draws a position near the chosen point (choosing one
// first when none is chosen) with the identity rotation. A getter whose
// list is empty, or whose chosen link finds no transform, has no point:
// TryGetPosition then gives false and writes nothing, and the caller picks
// its own place. Clone copies a getter of its own class; the copy makes its
// own choices.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "base/model/vocabulary/base_transform_point_link.hpp"
#include "core/custom_types/min_max_type.hpp"

namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters {

class IPositionGetter {
public:
    virtual ~IPositionGetter() = default;
    virtual void Initialize() {}
    virtual void RegenerateSeed() {}
    // A position (and a rotation) drawn by the getter; false when it has
    // none to give.
    virtual bool TryGetPosition(glm::vec3& position, glm::quat& rotation) {
        (void)position;
        (void)rotation;
        return false;
    }
    // A copy of the getter's own class.
    virtual std::shared_ptr<IPositionGetter> Clone() const = 0;
};

// Around the chosen link's point, on its horizontal plane: a point drawn in
// the unit disc, scaled by a radius drawn from spawnRange.
class RandomPointSpherePositionGetter : public IPositionGetter {
public:
    std::vector<Base::BaseTransformPointLink> links;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue spawnRange;

    void Initialize() override { RegenerateSeed(); }
    void RegenerateSeed() override;
    bool TryGetPosition(glm::vec3& position, glm::quat& rotation) override;
    std::shared_ptr<IPositionGetter> Clone() const override;
    // The index of the chosen link, or -1.
    int CurrentIndex() const { return currentIndex; }

    BOOST_DESCRIBE_CLASS(RandomPointSpherePositionGetter, (), (links, spawnRange), (), ())

private:
    int currentIndex = -1;
};

struct SquarePositionGetterInfo {
    Base::BaseTransformPointLink link;
    glm::vec2 size{0.0f};

    SquarePositionGetterInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(SquarePositionGetterInfo, (), (link, size))

// In the chosen info's square: the local point (x, 0, z) with x drawn in
// [0, size.x / 2] and z in [0, size.y / 2], through the link's transform.
class RandomSquarePositionGetter : public IPositionGetter {
public:
    std::vector<SquarePositionGetterInfo> infos;

    void Initialize() override { RegenerateSeed(); }
    void RegenerateSeed() override;
    bool TryGetPosition(glm::vec3& position, glm::quat& rotation) override;
    std::shared_ptr<IPositionGetter> Clone() const override;
    int CurrentIndex() const { return currentIndex; }

    BOOST_DESCRIBE_CLASS(RandomSquarePositionGetter, (), (infos), (), ())

private:
    int currentIndex = -1;
};

}  // namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters

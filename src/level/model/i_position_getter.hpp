#pragma once
// The spawn position getters (IPositionGetter, held by reference and named
// by their class): a random point in a disc around one of several base
// points, or in a square at one of several base points.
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

class RandomPointSpherePositionGetter : public IPositionGetter {
public:
    std::vector<Base::BaseTransformPointLink> links;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue spawnRange;

    std::shared_ptr<IPositionGetter> Clone() const override {
        return std::make_shared<RandomPointSpherePositionGetter>(*this);
    }

    BOOST_DESCRIBE_CLASS(RandomPointSpherePositionGetter, (), (links, spawnRange), (), ())
};

struct SquarePositionGetterInfo {
    Base::BaseTransformPointLink link;
    glm::vec2 size{0.0f};
};
BOOST_DESCRIBE_STRUCT(SquarePositionGetterInfo, (), (link, size))

class RandomSquarePositionGetter : public IPositionGetter {
public:
    std::vector<SquarePositionGetterInfo> infos;

    std::shared_ptr<IPositionGetter> Clone() const override {
        return std::make_shared<RandomSquarePositionGetter>(*this);
    }

    BOOST_DESCRIBE_CLASS(RandomSquarePositionGetter, (), (infos), (), ())
};

}  // namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters

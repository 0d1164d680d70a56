#pragma once
// The spawn position getters (IPositionGetter, held by reference and named
// by their class): a random point in a disc around one of several base
// points, or in a square at one of several base points. Drawing the
// positions comes with the objects spawner.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "base/model/vocabulary/base_transform_point_link.hpp"
#include "core/custom_types/min_max_type.hpp"

namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters {

class IPositionGetter {
public:
    virtual ~IPositionGetter() = default;
};

class RandomPointSpherePositionGetter : public IPositionGetter {
public:
    std::vector<Base::BaseTransformPointLink> links;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue spawnRange;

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

    BOOST_DESCRIBE_CLASS(RandomSquarePositionGetter, (), (infos), (), ())
};

}  // namespace LevelCore::Controllers::ObjectsSpawner::PositionGetters

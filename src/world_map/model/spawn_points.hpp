#pragma once
// SpawnPoints: the map points one fog level opens for time-limited
// locations.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}

namespace WorldMap {

struct SpawnPoints {
    std::vector<Engine::Ref<Engine::Transform>> points;
};
BOOST_DESCRIBE_STRUCT(SpawnPoints, (), (points))

}  // namespace WorldMap

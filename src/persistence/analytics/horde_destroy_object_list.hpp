#pragma once
// HordeDestroyObjectList: the building parts broken in the current siege,
// for its analytics event ("broken_buildings_during_siege").
#include <boost/describe/class.hpp>
#include <vector>

#include "persistence/analytics/horde_destroy_object.hpp"

namespace Persistence {

struct HordeDestroyObjectList {
    std::vector<HordeDestroyObject> hordeDestroyObjects;
};
BOOST_DESCRIBE_STRUCT(HordeDestroyObjectList, (), (hordeDestroyObjects))

}  // namespace Persistence

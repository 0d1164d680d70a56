#pragma once
// HordeDestroyObject: one kind of building part broken during a siege.
#include <boost/describe/class.hpp>
#include <string>

namespace Persistence {

struct HordeDestroyObject {
    std::string objectName;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(HordeDestroyObject, (), (objectName, count))

}  // namespace Persistence

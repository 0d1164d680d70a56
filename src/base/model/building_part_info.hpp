#pragma once
// BuildingPartInfo: the identity of a building part: its key, unique within
// the base. The part's scene object, once found, is kept by the buildings
// runtime and never saved.
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct BuildingPartInfo {
    std::string partKey;
};
BOOST_DESCRIBE_STRUCT(BuildingPartInfo, (), (partKey))

}  // namespace Base

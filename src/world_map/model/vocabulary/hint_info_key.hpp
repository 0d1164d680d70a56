#pragma once
// HintInfoKey: a reference to an entry of the loading hints table.
#include <boost/describe/class.hpp>
#include <string>

namespace WorldMap {

struct HintInfoKey {
    std::string key;
};
BOOST_DESCRIBE_STRUCT(HintInfoKey, (), (key))

}  // namespace WorldMap

#pragma once
// EnemySkinIndex: an index into the enemy skins settings; below 0 means no
// skin choice.
#include <boost/describe/class.hpp>

namespace Units {

struct EnemySkinIndex {
    int index = -1;
};
BOOST_DESCRIBE_STRUCT(EnemySkinIndex, (), (index))

}  // namespace Units

#pragma once
// HordeDifficultyType: the siege difficulty; saved by member name.
#include <boost/describe/enum.hpp>

namespace Base {

enum class HordeDifficultyType {
    None = 0,
    Easy = 5,
    Medium = 10,
    Hard = 15,
};
BOOST_DESCRIBE_ENUM(HordeDifficultyType, None, Easy, Medium, Hard)

}  // namespace Base

#pragma once
// RadioTextKey: a reference to a radio message by its key.
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct RadioTextKey {
    std::string key;

    bool IsKeyEmpty() const { return key.empty(); }
};
BOOST_DESCRIBE_STRUCT(RadioTextKey, (), (key))

}  // namespace Base

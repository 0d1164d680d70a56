#pragma once
// BubbleTextKey: the key of a speech-bubble text (every key begins with
// "bubble_"); the texts live in the bubble texts settings.
#include <boost/describe/class.hpp>
#include <string>

namespace UI {

struct BubbleTextKey {
    std::string key;

    bool IsKeyEmpty() const { return key.empty(); }
    BubbleTextKey Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(BubbleTextKey, (), (key))

}  // namespace UI

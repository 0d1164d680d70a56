#pragma once
// TransitionInfo: how a state starts an animator state: at once
// (isImmediate), or by a cross-fade whose duration is a share of the target
// state's length (isNormalizedTime) or seconds.
#include <boost/describe/class.hpp>

namespace Units {

struct TransitionInfo {
    bool isImmediate = false;
    bool isNormalizedTime = false;
    float duration = 0;
};
BOOST_DESCRIBE_STRUCT(TransitionInfo, (), (isImmediate, isNormalizedTime, duration))

}  // namespace Units

#pragma once
// VignetteRemoteInfo: the low-health vignette's remote tuning
// ("vignette_remote_info"): whether it pulses on hits, and the health factor
// at which it shows.
#include <boost/describe/class.hpp>

namespace Units {

struct VignetteRemoteInfo {
    bool isPulsateOnHitLogic = false;
    float healthFactorToShowVignette = 0;
};
BOOST_DESCRIBE_STRUCT(VignetteRemoteInfo, (), (isPulsateOnHitLogic, healthFactorToShowVignette))

}  // namespace Units

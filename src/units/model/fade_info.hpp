#pragma once
// FadeInfo: how the HUD's low-health vignette fades: the fade's duration,
// and the alpha and duration of its pulses. A record of the health
// settings, held here because the overlay window takes it.
#include <boost/describe/class.hpp>

namespace Units {

struct FadeInfo {
    float duration = 1;
    float pulsationAlpha = 0.4f;
    float pulsationDuration = 1;
};
BOOST_DESCRIBE_STRUCT(FadeInfo, (), (duration, pulsationAlpha, pulsationDuration))

}  // namespace Units

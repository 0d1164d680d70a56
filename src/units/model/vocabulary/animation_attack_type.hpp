#pragma once
// AnimationAttackType: one value per hit of a combo, and the critical hit.
// The values are stored in settings, so they are fixed.
#include <boost/describe/enum.hpp>

namespace Units {

enum class AnimationAttackType : int {
    None = 0,
    FirstHit = 1,
    SecondHit = 2,
    ThirdHit = 3,
    FourthHit = 4,
    FifthHit = 5,
    SixthHit = 6,
    SeventhHit = 7,
    EighthHit = 8,
    NinthHit = 9,
    TenthHit = 10,
    CriticalHit = 100,
};
BOOST_DESCRIBE_ENUM(AnimationAttackType, None, FirstHit, SecondHit, ThirdHit, FourthHit, FifthHit, SixthHit, SeventhHit,
                    EighthHit, NinthHit, TenthHit, CriticalHit)

}  // namespace Units

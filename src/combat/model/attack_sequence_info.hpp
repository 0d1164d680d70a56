#pragma once
// AttackSequenceInfo: one combo: its attacks in order, and whether the
// first one is drawn at random.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/model/attack_info.hpp"

namespace Core {

struct AttackSequenceInfo {
    bool isFirstAttackRandom = false;
    std::vector<AttackInfo> attackInfos;
};
BOOST_DESCRIBE_STRUCT(AttackSequenceInfo, (), (isFirstAttackRandom, attackInfos))

}  // namespace Core

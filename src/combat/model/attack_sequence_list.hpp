#pragma once
// AttackSequenceList: the combos of one combat type.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/model/attack_sequence_info.hpp"

namespace Core {

struct AttackSequenceList {
    std::vector<AttackSequenceInfo> list;
};
BOOST_DESCRIBE_STRUCT(AttackSequenceList, (), (list))

}  // namespace Core

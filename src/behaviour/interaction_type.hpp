#pragma once
// InteractionType: the kinds of stand-still interaction, the keys of the
// common interaction data. The values are stored in settings, so they are
// fixed; only the kinds the shared records use are declared here, and the
// interaction subsystem adds the others with their values.
#include <boost/describe/enum.hpp>

namespace Behaviour {

enum class InteractionType : int {
    FirstAidHeal = 4,
};
BOOST_DESCRIBE_ENUM(InteractionType, FirstAidHeal)

}  // namespace Behaviour

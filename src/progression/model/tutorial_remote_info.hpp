#pragma once
// TutorialRemoteInfo: the tutorials' remote values ("tutorials_remote_infos"):
// the item key a craft tutorial uses when told to take it from the remote
// configuration.
#include <boost/describe/class.hpp>
#include <string>

namespace Progression {

struct TutorialRemoteInfo {
    std::string craftItemKey;
};
BOOST_DESCRIBE_STRUCT(TutorialRemoteInfo, (), (craftItemKey))

}  // namespace Progression

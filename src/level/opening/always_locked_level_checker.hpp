#pragma once
// AlwaysLockedLevelChecker: the checker of a level that no event opens (an
// always-open level, which needs none, or an always-locked one, which only
// a mission opens).
#include <string>

#include "level/model/open_level_checker.hpp"

namespace Level {

class AlwaysLockedLevelChecker : public OpenLevelChecker {
public:
    using OpenLevelChecker::OpenLevelChecker;
    void CheckIfLevelOpenedOnStart() override {}
};

}  // namespace Level

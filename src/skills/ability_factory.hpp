#pragma once
// AbilityFactory: makes the player's abilities; created with no arguments and
// handed to the abilities manager.

namespace Skills {

class AbilityFactory {
public:
};

}  // namespace Skills

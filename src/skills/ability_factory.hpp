#pragma once
// AbilityFactory: makes the player's abilities; created with no arguments and
// handed to the abilities manager. Its work comes with the abilities.

namespace Skills {

class AbilityFactory {
public:
};

}  // namespace Skills

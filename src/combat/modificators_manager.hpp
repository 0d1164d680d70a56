#pragma once
// ModificatorsManager: the weapon modificators of the game (burning,
// bleeding, shock, stun). Only its static teardown is here: the manager
// comes with the modificators; until then there is none to dispose.
namespace Combat {

class ModificatorsManager {
public:
    // Disposes the static manager, if any, and forgets it.
    static void DisposeStatic() {}
};

}  // namespace Combat

#pragma once
// The slicing part of the units scenario, on the sliceable zombie kind
// (templates/units/SliceableZombie.json, a box-per-bone humanoid mesh with
// one mesh per body part): a zombie killed by the cleaver falls in two
// halves (each piece's vertex and triangle counts and its cap, the halves
// falling, their loot points, the hide and the pooled pair); a second one
// of the kind reuses the cached cut (no cutter call) and the pooled pair;
// a third loses parts to its health thresholds, hit by `attacker`. It runs
// the death with the new death forces (the slice needs them) for its
// first two zombies and the plain ones for the third, and leaves the
// remote flag at `newDeathForces`. Lines go to `out` with the
// frame counter, which it advances.
#include <cstdio>

namespace Units {
class BaseObject;
}

namespace Game {

void RunSlicingScenario(std::FILE* out, int& frame, Units::BaseObject* attacker, bool newDeathForces);

}  // namespace Game

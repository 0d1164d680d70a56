#pragma once
// ApplyModificatorData: what a hit hands to the modificators it applies: the
// hit's record, the layers the modificator may spread to and the number of
// the target in the attack.
#include "units/model/damageable_info.hpp"

namespace Combat {

struct ApplyModificatorData {
    Units::DamageableInfo appliedDamageableInfo;
    int layerMask = 0;
    int attackCount = 1;
};

}  // namespace Combat

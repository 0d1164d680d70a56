#pragma once
// CombatData: the combat settings (a settings asset singleton): how long a
// melee combo waits before it is lost, and the attack sequences of each
// combat type. A combat type without sequences of its own uses those of the
// two-handed weapon.
#include <boost/describe/class.hpp>
#include <map>

#include "combat/model/attack_sequence_list.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "units/model/vocabulary/combat_type.hpp"

namespace Core {

class CombatData : public FyrnCommon::Singleton::SettingsAssetSingleton<CombatData> {
public:
    // The highest combat type value of the melee kinds.
    static constexpr int MAX_MELEE_COMBAT_TYPE_INDEX = 60;

    float loseMeleeComboDelay = 3;  // seconds
    std::map<Units::CombatType, AttackSequenceList> attackSequence;

    static float LoseMeleeComboDelay();
    // The sequences of the combat type, else those of TwoHandedWeapon. When
    // neither has an entry (or there are no combat settings) the result is
    // empty, with one error line.
    static const AttackSequenceList& GetAttackSequence(Units::CombatType combatType);

    BOOST_DESCRIBE_CLASS(CombatData, (), (loseMeleeComboDelay, attackSequence), (), ())
};

}  // namespace Core

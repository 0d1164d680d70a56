/*
 * Answers combat queries from the settings singleton, looked up afresh on each call, and falls
 * back to a default delay or an empty list when it is absent.
 */
#include "core/model/combat_data.hpp"

#include <string>

#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core {

float CombatData::LoseMeleeComboDelay() {
    if (const CombatData* self = Instance()) return self->loseMeleeComboDelay;
    Engine::Log::Error("CombatData: there are no combat settings; the melee combo delay is 3 s");
    // The value comes from the header's initialiser, so changing it there changes this fallback
    // too, but not the 3 s in the message.
    return CombatData{}.loseMeleeComboDelay;
}

const AttackSequenceList& CombatData::GetAttackSequence(Units::CombatType combatType) {
    static const AttackSequenceList empty;
    const CombatData* self = Instance();
    if (self == nullptr) {
        Engine::Log::Error("CombatData: there are no combat settings; no attack sequences");
        return empty;
    }
    auto it = self->attackSequence.find(combatType);
    // Using the substitute logs nothing; only a second miss does.
    if (it == self->attackSequence.end()) it = self->attackSequence.find(Units::CombatType::TwoHandedWeapon);
    if (it != self->attackSequence.end()) return it->second;
    Engine::Log::Error("CombatData: no attack sequences for " + std::string(Engine::EnumName(combatType)) +
                       " nor for TwoHandedWeapon");
    return empty;
}

}  // namespace Core

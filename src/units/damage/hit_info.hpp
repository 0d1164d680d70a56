#pragma once
// HitInfo: one target of one attack, as weapons report it to their shooter
// (BaseUnit::OnHit): the scene object hit, its damage receiver (none once
// that is destroyed) and the hit record.
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "units/core/interface_ref.hpp"
#include "units/damage/damageable_info.hpp"
#include "units/damage/i_damageable.hpp"

namespace Combat {

struct HitInfo {
    Engine::Ref<Engine::GameObject> hitSceneObject;
    Units::InterfaceRef<Units::IDamageable> damageable;
    Units::DamageableInfo damageableInfo;
};

}  // namespace Combat

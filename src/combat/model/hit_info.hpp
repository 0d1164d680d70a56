#pragma once
// HitInfo: one target of one attack, as weapons report it to their shooter
// (BaseUnit::OnHit): the scene object hit, its damage receiver (none once
// that is destroyed) and the hit record.
#include <utility>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/interface_ref.hpp"

namespace Combat {

struct HitInfo {
    // Each member starts from its own initialiser: an empty hit (HitInfo{},
    // or one a list makes in place) costs no zeroing pass over the record
    // first, as value-initialising the plain aggregate would.
    HitInfo() noexcept {}
    HitInfo(Engine::Ref<Engine::GameObject> sceneObject, Units::InterfaceRef<Units::IDamageable> damageable,
            Units::DamageableInfo damageableInfo)
        : sceneObject(std::move(sceneObject)),
          damageable(std::move(damageable)),
          damageableInfo(std::move(damageableInfo)) {}

    Engine::Ref<Engine::GameObject> sceneObject;
    Units::InterfaceRef<Units::IDamageable> damageable;
    Units::DamageableInfo damageableInfo;
};

}  // namespace Combat

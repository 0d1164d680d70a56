/*
 * Forwards each root request to one borrowed source, which must stay alive while it is set here.
 */
#include "combat/model/i_weapon_drop_parent.hpp"

#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

const IWeaponDropParent* source = nullptr;
const bool registered = Engine::StaticReset::Register([] { source = nullptr; });

}  // namespace

// Null detaches the source, so CurrentLevelRoot then returns none.
void IWeaponDropParent::SetSource(const IWeaponDropParent* value) {
    (void)registered;
    source = value;
}

Engine::Transform* IWeaponDropParent::CurrentLevelRoot() { return source != nullptr ? source->LevelRoot() : nullptr; }

}  // namespace Combat

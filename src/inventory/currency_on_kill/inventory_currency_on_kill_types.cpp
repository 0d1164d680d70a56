#include "inventory/currency_on_kill/inventory_currency_on_kill_types.hpp"

#include "combat/model/damage_block_cloth_modification.hpp"
#include "inventory/currency_on_kill/currency_on_kill.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animators_info.hpp"
#include "units/model/armor_overriding_data.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/death_type_configs.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/force_on_death_presets_config.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"

namespace Units {
namespace {

void RegisterUnitsPart() {
    Engine::RegisterRecord<Inventory::CurrencyOnKillOverride, IOverridingData>("Inventory.CurrencyOnKillOverride");
}

}  // namespace
}  // namespace Units

namespace Inventory {

void RegisterInventoryCurrencyOnKillTypes() { ::Units::RegisterUnitsPart(); }

}  // namespace Inventory

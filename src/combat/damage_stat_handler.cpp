/*
 * Builds the rows shown for a weapon's damage: its template damage first, then what the selected
 * spells add. The handler stores no result, so each call reads the remote configuration and the
 * spells manager again. CreateInstance lets one handler serve as a prototype that makes others for
 * a different weapon and item.
 */
#include "combat/damage_stat_handler.hpp"

#include "combat/model/weapon_stat_infos.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/number_extensions.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/di/container.hpp"
#include "platform/util/format.hpp"
#include "skills/spells_manager.hpp"

namespace Combat {

DamageStatHandler::DamageStatHandler(Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem,
                                     std::string baseStatName)
    : BaseStatHandler(weapon, std::move(backpackItem)), baseStatName(std::move(baseStatName)) {}

std::shared_ptr<const UI::IStatInfo> DamageStatHandler::GetStatInfo() const {
    auto info = std::make_shared<DamageStatInfo>();
    const Weapon* w = weapon.Get();
    // A missing weapon still gets its base row, with 0. GetSpellExtraDamage returns nothing in
    // that case, so this is then the only row.
    const int damage = w != nullptr ? w->GetDamageFromTemplate(RemoteConfig(), Units::UnitType::Player) : 0;
    info->AddStat(baseStatName, Engine::Format("{0}", damage));
    for (const SpellExtraDamage& line : GetSpellExtraDamage(true))
        info->AddStat(line.name,
                      line.isMultiplier
                          ? Engine::Format("+{0}", FyrnCommon::Extensions::FloatExtensions::ToPercentString(line.value))
                          : Engine::Format("+{0:0.##}", line.value));
    return info;
}

std::unique_ptr<BaseStatHandler> DamageStatHandler::CreateInstance(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const {
    // The row name is carried over, so a handler built with a custom name passes it on.
    return std::make_unique<DamageStatHandler>(weapon, std::move(backpackItem), baseStatName);
}

std::vector<SpellExtraDamage> DamageStatHandler::GetSpellExtraDamage(bool includeModificators) const {
    const Weapon* w = weapon.Get();
    if (w == nullptr) return {};
    Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer();
    const auto* spells = container == nullptr ? nullptr : container->TryResolve<Skills::SpellsManager>();
    if (spells == nullptr || !spells->model.IsEnabled()) return {};
    ExtraDamageWeapon target;
    target.weaponKey = w->weaponKey;
    target.weaponType = w->weaponType;
    target.templateModificatorTypes = w->GetModificatorTypesFromTemplate();
    // A borrowed pointer: the handler's own shared pointer keeps the item alive during the call.
    target.backpackItem = backpackItem.get();
    return spells->GetSpellExtraDamage(target, includeModificators);
}

}  // namespace Combat

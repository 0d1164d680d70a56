/*
 * Builds the popups that break a stat into its sources, and works out the single damage number
 * shown for a weapon. The damage and health popups start from the upgrade popup, insert their base
 * rows at the front of its list and append the cloth rows, so the order is base, gym, clothes. The
 * armour popup builds its own list from the damage blocker and the selected spells. The spells
 * manager is looked up again on each use, so turning the feature on or off shows in the next
 * result.
 */
#include "units/stats/stat_data.hpp"

#include <cfenv>
#include <cmath>

#include "combat/equipment/stat_cloth_modifications.hpp"
#include "combat/weapon.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/util/format.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "skills/spells_manager.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/model/stat_info.hpp"
#include "units/base_object.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {
namespace {

using Lines = UI::StatInfos;

// Subtracted before rounding up, so 22.0005 gives 22 while 22.01 still gives 23.
constexpr float kRoundUpTolerance = 1e-3f;

std::shared_ptr<const UI::IStatInfo> Line(std::string stat, std::string value) {
    return std::make_shared<UI::StatInfo>(std::move(stat), std::move(value));
}

// The list is created even when there are no lines, which lets the damage and health popups insert
// into popup->stats without a null check.
std::shared_ptr<UI::PopupInfo> Popup(const std::string& name, const std::string& description, Lines lines) {
    return std::make_shared<UI::PopupInfo>(name, description, std::make_shared<Lines>(std::move(lines)), nullptr,
                                           nullptr, nullptr);
}

// The worn cloth modifications of kind T with the display names of their
// items, in wearing order.
template <class T>
void AppendClothLines(BaseObject* character, Lines& lines) {
    auto* clothes = character->GetUnitComponent<ClothesUnitComponent>();
    if (clothes == nullptr) return;
    for (const auto& model : clothes->Clothers()) {
        if (model == nullptr) continue;
        const auto* modification = dynamic_cast<const T*>(model->modification.get());
        // The cast picks the kind: a cloth with no modification, or with one of another kind,
        // gives null and adds no row.
        if (modification == nullptr) continue;
        std::string clothName;
        // A cloth without an item or UI data still gets its row, with the name left empty.
        if (model->backpackItem != nullptr)
            if (const Inventory::IBackpackUiItemData* data = model->backpackItem->BackpackUiItemData())
                clothName = data->PascalCaseName();
        lines.push_back(std::make_shared<UI::StatInfo>(modification->GetMainStat(clothName)));
    }
}

}  // namespace

Skills::SpellsManager* StatsSpells::Enabled() {
    Skills::SpellsManager* spells = UI::ResolveFromContainers<Skills::SpellsManager>();
    // A manager whose feature is off is reported like a missing one, so callers need only one null
    // test.
    return spells != nullptr && spells->model.IsEnabled() ? spells : nullptr;
}

std::vector<std::pair<std::string, float>> StatsSpells::CrowdDefenceArmor() {
    std::vector<std::pair<std::string, float>> result;
    Skills::SpellsManager* spells = Enabled();
    if (spells == nullptr) return result;
    // The amounts stay fractional here. Callers cut each one separately, so two spells of 1.6 add
    // 2 in total, not 3.
    for (const Skills::CrowdDefenceSkill& skill : spells->GetSpellsController().selectedCrowdDefenceSkills)
        result.emplace_back(skill.TooltipName(), skill.GetAdditionalArmor());
    return result;
}

std::shared_ptr<UI::PopupInfo> StatData::GetPopupInfo(BaseObject* character) const {
    (void)character;
    return Popup(name, description, {});
}

// nearbyint follows the current rounding mode, so to-nearest is set just for this call and the
// previous mode is put back for the calculations that follow. 0.125 becomes 12.5 and gives 12;
// 0.375 becomes 37.5 and gives 38.
double ArmorStatData::BlockPercentToShow(float blockPercent) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(blockPercent) * 100.0);
    std::fesetround(previous);
    return rounded;
}

std::shared_ptr<UI::PopupInfo> ArmorStatData::GetPopupInfo(BaseObject* character) const {
    IDamageBlocker* blocker = character != nullptr ? character->DamageBlocker() : nullptr;
    float amount = 0;
    double percent = 0;
    if (blocker != nullptr) {
        amount = blocker->GetArmorAmount(ArmorType::Default);
        percent = BlockPercentToShow(blocker->GetBlockDamagePercent(ArmorType::Default));
        // Written as a negation so that a NaN amount also counts as no armour and never reaches
        // the integer cast below. The percent is cleared too, whatever the blocker reported.
        if (!(amount > 0)) {
            amount = 0;
            percent = 0;
        }
    }
    Lines lines;
    // This row is added even at +0, unlike the Gym row of the upgrade popup.
    lines.push_back(Line("Clothes", "+" + std::to_string(static_cast<int>(amount))));
    for (const auto& [tooltipName, armor] : StatsSpells::CrowdDefenceArmor())
        lines.push_back(Line(tooltipName, "+" + std::to_string(static_cast<int>(armor))));
    return Popup(name, Engine::Format(description, percent), std::move(lines));
}

std::shared_ptr<UI::PopupInfo> UpgradeStatData::GetPopupInfo(BaseObject* character) const {
    (void)character;
    bool isPercent = false;
    // Type() is virtual, so the damage and health popups that run this code ask for their own
    // stat. The call also fills in isPercent, which must happen before the format is picked below.
    const float value = Progression::PlayerUpgradesHandler::GetSkillResultValue(connectedSkill.key, Type(), isPercent);
    Lines lines;
    if (value > 0) lines.push_back(Line("Gym", Engine::Format(isPercent ? "+{0}%" : "+{0}", value)));
    return Popup(name, description, std::move(lines));
}

std::shared_ptr<UI::PopupInfo> DamageStatData::GetPopupInfo(BaseObject* character) const {
    std::shared_ptr<UI::PopupInfo> popup = UpgradeStatData::GetPopupInfo(character);
    if (character == nullptr) return popup;
    auto* holster = character->GetUnitComponent<WeaponHolsterComponent>();
    UnitWeaponComponent* weapons = character->GetUnitWeaponComponent();
    if (holster != nullptr && weapons != nullptr) {
        BaseWeaponHolster* current = holster->CurrentWeaponHolster();
        // A crafted current holster decides the weapon even when it holds none; the weapon in hand
        // is used only when there is no current holster or it is not a crafted one.
        IWeapon* weapon = current != nullptr && current->IsForCrafted() ? current->Weapon() : weapons->CurrentWeapon();
        Combat::DamageStatHandler handler(dynamic_cast<Combat::Weapon*>(weapon),
                                          weapon != nullptr ? weapon->WeaponBackpackItem() : nullptr,
                                          DEFAULT_STAT_NAME);
        popup->stats->insert(popup->stats->begin(), handler.GetStatInfo());
    }
    AppendClothLines<Combat::DamageClothModification>(character, *popup->stats);
    return popup;
}

// Two passes make the result independent of the order of the entries: damage 10 with +5 and x2
// gives 25 either way, because flat bonuses are never multiplied.
int DamageStatData::ApplySpellExtraDamage(float damage, const std::vector<Combat::SpellExtraDamage>& entries) {
    for (const auto& entry : entries)
        if (entry.isMultiplier) damage *= entry.value;
    for (const auto& entry : entries)
        if (!entry.isMultiplier) damage += entry.value;
    // A product such as 20 x 1.1 lands a hair above the whole number in
    // float; that hair is not a point of damage.
    return static_cast<int>(std::ceil(damage - kRoundUpTolerance));
}

// No weapon gives 0. The spell entries come from the same handler class that supplies the popup's
// weapon rows.
int DamageStatData::GetResultValue(IWeapon* weapon) const {
    if (weapon == nullptr) return 0;
    const float damage = static_cast<float>(weapon->GetIntDamage(true, true));
    Combat::DamageStatHandler handler(dynamic_cast<Combat::Weapon*>(weapon), weapon->WeaponBackpackItem(),
                                      DEFAULT_STAT_NAME);
    return ApplySpellExtraDamage(damage, handler.GetSpellExtraDamage(false));
}

std::shared_ptr<UI::PopupInfo> HealthStatData::GetPopupInfo(BaseObject* character) const {
    // The qualified call runs the upgrade version directly; the base row then goes in front of the
    // Gym row it may have added.
    std::shared_ptr<UI::PopupInfo> popup = UpgradeStatData::GetPopupInfo(character);
    if (character == nullptr) return popup;
    if (auto* health = character->GetUnitComponent<HealthUnitComponent>())
        popup->stats->insert(popup->stats->begin(),
                             Line(DEFAULT_STAT_NAME, Engine::Format("{0}", health->DefaultHealthCount())));
    // This does not depend on the health component, so cloth rows can appear without a Base row.
    AppendClothLines<Combat::HealthClothModification>(character, *popup->stats);
    return popup;
}

}  // namespace Units

#include "combat/equipment/damage_block_cloth_modification.hpp"

#include <algorithm>

#include "combat/equipment/cloth_model.hpp"
#include "core/extensions/number_extensions.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "platform/util/format.hpp"
#include "ui/model/stat_info.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/model/i_unit.hpp"

namespace Combat {

void DamageBlockClothModification::Apply(ClothModel& model, Units::IUnit* unit) {
    if (Units::IDamageBlocker* blocker = unit != nullptr ? unit->DamageBlocker() : nullptr)
        for (const ArmorInfo& info : armorInfos) blocker->AddArmor(info.armorType, info.damageBlock);
    const float percent = model.backpackItem != nullptr
                              ? Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                                    model.backpackItem->AdditionalSaveData())
                                    .durabilityPercent
                              : 1.0f;
    model.maxDurability = maxDurability;
    model.currentDurability = maxDurability * std::clamp(percent, 0.0f, 1.0f);
}

void DamageBlockClothModification::Cancel(ClothModel& /*model*/, Units::IUnit* unit) {
    if (Units::IDamageBlocker* blocker = unit != nullptr ? unit->DamageBlocker() : nullptr)
        for (const ArmorInfo& info : armorInfos) blocker->AddArmor(info.armorType, -info.damageBlock);
}

void DamageBlockClothModification::OnDurabilityChanged(ClothModel& model) {
    if (model.backpackItem == nullptr || model.maxDurability <= 0) return;
    const float percent = std::clamp(model.currentDurability / model.maxDurability, 0.0f, 1.0f);
    Inventory::ClothesAdditionalInfo(percent).WriteSavedData(savedDataText_);
    model.backpackItem->SetAdditionalSaveData(savedDataText_);
}

std::map<Units::ArmorType, ArmorInfo> DamageBlockClothModification::CachedArmorInfos() const {
    std::map<Units::ArmorType, ArmorInfo> cached;
    for (const ArmorInfo& info : armorInfos) cached.emplace(info.armorType, info);
    return cached;
}

bool DamageBlockClothModification::Covers(Units::ArmorType armorType) const {
    return std::any_of(armorInfos.begin(), armorInfos.end(),
                       [armorType](const ArmorInfo& info) { return info.armorType == armorType; });
}

UI::StatInfos DamageBlockClothModification::GetStats() const {
    UI::StatInfos stats;
    for (const ArmorInfo& info : armorInfos) {
        if (info.armorType == Units::ArmorType::Gas)
            stats.push_back(std::make_shared<UI::StatInfo>("Gas protection", info.damageBlock > 0 ? "Yes" : "No"));
        else if (info.armorType == Units::ArmorType::Default)
            stats.push_back(std::make_shared<UI::StatInfo>(
                "Armor", std::to_string(FyrnCommon::Extensions::FloatExtensions::ToInt(info.damageBlock))));
    }
    stats.push_back(std::make_shared<UI::StatInfo>("Durability", Engine::Format("{0}", maxDurability)));
    return stats;
}

}  // namespace Combat

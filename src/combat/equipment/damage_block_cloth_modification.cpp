/*
 * Lends a cloth's armour to its wearer, keeps the item's saved durability in step with the worn
 * model, and words the armour for display. Apply stores the blocker and the model it touched, and
 * Cancel uses them to undo the work, so armorInfos must stay unchanged between the two calls.
 * Copies take only the settings and not this link, so a clone starts unapplied.
 */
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
namespace {

const char* ArmorStatName(Units::ArmorType type) {
    switch (type) {
        case Units::ArmorType::Default:
            return "Armor";
        case Units::ArmorType::Gas:
            return "Gas protection";
        default:
            return "";
    }
}

}  // namespace

DamageBlockClothModification& DamageBlockClothModification::operator=(const DamageBlockClothModification& other) {
    if (this != &other) {
        // Has to come before the entries are replaced: Cancel subtracts the current armorInfos,
        // and the new ones would take off amounts that were not added.
        Cancel();
        maxDurability = other.maxDurability;
        armorInfos = other.armorInfos;
        cachedArmorInfos_.reset();
    }
    return *this;
}

void DamageBlockClothModification::Apply(ClothModel* clothModel, Units::IUnit* attachedObject) {
    // Applying again first takes the earlier entries off; otherwise the armour would count twice.
    Cancel();
    damageBlocker_ = attachedObject != nullptr ? attachedObject->DamageBlocker() : nullptr;
    if (damageBlocker_ != nullptr)
        for (const ArmorInfo& info : armorInfos) damageBlocker_->AddArmor(info.armorType, info.damageBlock);
    // Without a model the armour stays in force, but no durability is set or followed.
    if (clothModel == nullptr) return;
    const float percent = clothModel->backpackItem != nullptr
                              ? Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                                    clothModel->backpackItem->AdditionalSaveData())
                                    .durabilityPercent
                              : 1.0f;
    // Set before the current value, because that raises the change event and a listener may ask
    // for DurabilityPercent, which divides by this.
    clothModel->MaxDurability = maxDurability;
    // A maxDurability of 200 and a saved percent of 0.25 give 50; a saved percent of 1.5 is
    // clamped to 1 and gives 200.
    clothModel->SetCurrentDurability(maxDurability * std::clamp(percent, 0.0f, 1.0f));
    clothModel_ = clothModel;
    // Subscribed only after the starting value is set, so that first change is not written back
    // into the item.
    durabilityChanged_ =
        clothModel->OnCurrentDurabilityChanged.Subscribe([this](float value) { OnCurrentDurabilityChanged(value); });
}

void DamageBlockClothModification::Cancel() {
    if (damageBlocker_ != nullptr)
        for (const ArmorInfo& info : armorInfos) damageBlocker_->AddArmor(info.armorType, -info.damageBlock);
    // Clearing the pointer makes a repeated Cancel harmless: the entries are not subtracted a
    // second time.
    damageBlocker_ = nullptr;
    durabilityChanged_.Reset();
    clothModel_ = nullptr;
}

void DamageBlockClothModification::OnCurrentDurabilityChanged(float /*durability*/) {
    // The comparison is negated so that a NaN maximum is refused too, along with 0 and the default
    // of -1.
    if (clothModel_ == nullptr || clothModel_->backpackItem == nullptr || !(clothModel_->MaxDurability > 0)) return;
    // With 30 left of 120 the saved percent is 0.25; a durability below zero is saved as 0.
    const float percent = std::clamp(clothModel_->DurabilityPercent(), 0.0f, 1.0f);
    Inventory::ClothesAdditionalInfo(percent).WriteSavedData(savedDataText_);
    clothModel_->backpackItem->SetAdditionalSaveData(savedDataText_);
}

const std::map<Units::ArmorType, ArmorInfo>& DamageBlockClothModification::CachedArmorInfos() const {
    if (!cachedArmorInfos_) {
        cachedArmorInfos_.emplace();
        // emplace keeps the first entry of a type, so a later duplicate does not change the
        // lookup.
        for (const ArmorInfo& info : armorInfos) cachedArmorInfos_->emplace(info.armorType, info);
    }
    return *cachedArmorInfos_;
}

bool DamageBlockClothModification::Covers(Units::ArmorType armorType) const {
    return CachedArmorInfos().count(armorType) > 0;
}

std::optional<UI::StatInfo> DamageBlockClothModification::GetArmorStat(Units::ArmorType armorType,
                                                                       const std::string& overridenName) const {
    const auto& cached = CachedArmorInfos();
    const auto it = cached.find(armorType);
    if (it == cached.end()) return std::nullopt;
    // An empty name selects the built-in one, which is how GetStats calls this.
    const std::string name = overridenName.empty() ? ArmorStatName(armorType) : overridenName;
    const float block = it->second.damageBlock;
    if (armorType == Units::ArmorType::Gas) return UI::StatInfo(name, block > 0 ? "Yes" : "No");
    return UI::StatInfo(name, std::to_string(FyrnCommon::Extensions::FloatExtensions::ToInt(block)));
}

UI::StatInfos DamageBlockClothModification::GetStats() const {
    UI::StatInfos stats;
    for (const ArmorInfo& info : armorInfos)
        if (auto line = GetArmorStat(info.armorType, "")) stats.push_back(std::make_shared<UI::StatInfo>(*line));
    stats.push_back(std::make_shared<UI::StatInfo>("Durability", Engine::Format("{0}", maxDurability)));
    return stats;
}

UI::StatInfo DamageBlockClothModification::GetMainStat(const std::string& overridenName) const {
    if (auto line = GetArmorStat(Units::ArmorType::Default, overridenName)) return *line;
    if (auto line = GetArmorStat(Units::ArmorType::Gas, overridenName)) return *line;
    // With neither entry the line keeps the given name and has an empty value.
    return UI::StatInfo(overridenName, "");
}

}  // namespace Combat

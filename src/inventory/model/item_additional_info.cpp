#include "inventory/model/item_additional_info.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Inventory {
namespace {

template <class T>
T Read(const std::string& text) {
    return Persistence::FyrnJson::GetFromJson(text, T{}, true);
}

}  // namespace

std::string WeaponAdditionalInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

void WeaponAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    CopyFrom(Read<WeaponAdditionalInfo>(text));
}

std::string WeaponAdditionalSavedInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

void WeaponAdditionalSavedInfo::InitializeFromAdditionalData(const std::string& text) {
    CopyFrom(Read<WeaponAdditionalSavedInfo>(text));
}

void WeaponAdditionalSavedInfo::CopyFrom(const WeaponAdditionalSavedInfo& other) {
    WeaponAdditionalInfo::CopyFrom(other);
    cooldownFactor = other.cooldownFactor;
    unEquipTime = other.unEquipTime;
    isReward = other.isReward;
}

std::string ClothesAdditionalInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

void ClothesAdditionalInfo::WriteSavedData(std::string& out) const { Persistence::FyrnJson::ToJson(*this, true, out); }

void ClothesAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    durabilityPercent = Read<ClothesAdditionalInfo>(text).durabilityPercent;
}

}  // namespace Inventory

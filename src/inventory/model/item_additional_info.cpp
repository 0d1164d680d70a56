/*
 * Turns the additional-data records into JSON text and back. Reading goes through a temporary
 * record of the same kind, whose members then replace the target's, so no earlier state survives a
 * read. The clothes writer builds its text by hand, while the others go through the JSON service.
 */
#include "inventory/model/item_additional_info.hpp"

#include "persistence/json/fyrn_json.hpp"
#include "platform/serialization/json_text.hpp"

namespace Inventory {
namespace {

template <class T>
T Read(const std::string& text) {
    return Persistence::FyrnJson::GetFromJson(text, T{}, true);
}

}  // namespace

std::string WeaponAdditionalInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

void WeaponAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    // Only durability is read here; a cooldownFactor or isReward in the text is ignored.
    CopyFrom(Read<WeaponAdditionalInfo>(text));
}

std::string WeaponAdditionalSavedInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

void WeaponAdditionalSavedInfo::WriteSavedData(std::string& out) const {
    Persistence::FyrnJson::ToJson(*this, true, out);
}

void WeaponAdditionalSavedInfo::InitializeFromAdditionalData(const std::string& text) {
    CopyFrom(Read<WeaponAdditionalSavedInfo>(text));
}

void WeaponAdditionalSavedInfo::CopyFrom(const WeaponAdditionalSavedInfo& other) {
    WeaponAdditionalInfo::CopyFrom(other);
    cooldownFactor = other.cooldownFactor;
    // Not a described member, so a record just read carries the default date, and copying it
    // overwrites the target's.
    unEquipTime = other.unEquipTime;
    isReward = other.isReward;
}

std::string ClothesAdditionalInfo::GetSavedData() const { return Persistence::FyrnJson::ToJson(*this, true); }

// The engine form of the record's one field, written straight: a hit
// writes it into a clothes item, and the table-driven writer costs more
// than the text itself.
void ClothesAdditionalInfo::WriteSavedData(std::string& out) const {
    // assign drops the old text but keeps the capacity. The name must match the described member,
    // since reading looks it up by that name.
    out.assign("{\"durabilityPercent\":");
    Engine::AppendJsonFloat(out, durabilityPercent);
    out += '}';
}

void ClothesAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    durabilityPercent = Read<ClothesAdditionalInfo>(text).durabilityPercent;
}

}  // namespace Inventory

/*
 * Converts the record to and from engine JSON and derives from it a cached list of concrete types,
 * which each parse discards.
 */
#include "level/model/ignore_level_overridings_remote_info.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Level {

std::string IgnoreLevelOverridingsRemoteInfo::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void IgnoreLevelOverridingsRemoteInfo::CreateObject(const std::string& value) { TryCreateObject(value); }

bool IgnoreLevelOverridingsRemoteInfo::TryCreateObject(const std::string& value) {
    IgnoreLevelOverridingsRemoteInfo parsed;
    const bool read = Persistence::FyrnJson::TryGetFromJson(value, parsed, true);
    // Taken even when the read failed, so old data never outlives a new text.
    ignoreOverridingDatas = std::move(parsed.ignoreOverridingDatas);
    // Ends the life of the vector that OverridingDataTypes handed out by reference.
    overridingDataTypes.reset();
    return read;
}

const std::vector<std::type_index>& IgnoreLevelOverridingsRemoteInfo::OverridingDataTypes() {
    if (!overridingDataTypes) {
        overridingDataTypes.emplace();
        for (const auto& data : ignoreOverridingDatas) {
            if (!data) continue;
            // Through a reference to the polymorphic base, typeid yields the concrete class;
            // repeated types stay repeated.
            const auto& record = *data;
            overridingDataTypes->emplace_back(typeid(record));
        }
    }
    return *overridingDataTypes;
}

}  // namespace Level

/*
 * Turns the stored type and JSON records into live overriding data on first request, and turns
 * live data back into records. SetOverridingData replaces the records and the kept list together,
 * so a later OverridingData call returns the new list without parsing.
 */
#include "level/model/bot_remote_info.hpp"

#include "platform/log/log.hpp"

namespace Level {

const BotRemoteInfo::OverridingDataList& BotRemoteInfo::OverridingData() const {
    if (overridingData) return *overridingData;
    // Set before the loop, so a list whose elements are all skipped still counts as built and its
    // errors are not logged again on each call.
    overridingData.emplace();
    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<Units::IOverridingData>(Core::JsonSaveSlot::UnitOverridingData);
    for (const Core::JsonObjectCustomSaveInfo& element : overridingDataJsons) {
        if (element.json.empty()) {
            Engine::Log::Error("BotRemoteInfo " + Engine::Log::Printable(id) + ": the overriding data of type " +
                               Engine::Log::Printable(element.type) + " has no json; it is skipped");
            continue;
        }
        std::unique_ptr<Units::IOverridingData> data = element.CreateObject<Units::IOverridingData>(slot, true);
        if (!data) continue;  // the slot or the JSON reader logged why
        data->KeepRemoteRanges("bot " + Engine::Log::Printable(id) + " overriding data");
        overridingData->push_back(std::shared_ptr<Units::IOverridingData>(std::move(data)));
    }
    return *overridingData;
}

void BotRemoteInfo::SetOverridingData(const OverridingDataList& list) {
    overridingDataJsons.clear();
    // Gathered in a separate list because the argument may be the very list that OverridingData
    // returned, which is replaced only after the loop. It holds clones, not the caller's pointers.
    OverridingDataList kept;
    for (const auto& data : list) {
        if (!data) continue;
        overridingDataJsons.emplace_back(&data->GetJsonObject(), true);
        kept.push_back(data->Clone());
    }
    overridingData = std::move(kept);
}

}  // namespace Level

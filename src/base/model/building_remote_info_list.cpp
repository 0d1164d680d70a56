#include "base/model/building_remote_info_list.hpp"

#include "core/json/json_object_custom_save_info.hpp"
#include "persistence/json/fyrn_json.hpp"

namespace Base {

BuildingRemoteInfoList::BuildingRemoteInfoList(const std::string& text) { CreateObject(text); }

std::string BuildingRemoteInfoList::GetTextValue() {
    for (BuildingRemoteInfo& info : buildingRemoteInfos)
        if (info.buildingInfo) info.buildingInfo->PrepareJson();
    return Persistence::FyrnJson::ToJson(*this, true);
}

void BuildingRemoteInfoList::CreateObject(const std::string& value) {
    buildingRemoteInfos.clear();
    if (value.empty()) return;

    // The engine form. A text in the list form is no record of it, so its
    // failure is expected and not reported. A record the engine form reads
    // is taken even when its list is empty: read as the list form, it would
    // only fail and report an error for a valid text.
    try {
        BuildingRemoteInfoList engine;
        Engine::FromJson(value, engine, Engine::JsonForm::Engine);
        buildingRemoteInfos = std::move(engine.buildingRemoteInfos);
        for (BuildingRemoteInfo& info : buildingRemoteInfos)
            if (info.buildingInfo) info.buildingInfo->InitializeFromJson();
        return;
    } catch (const Engine::JsonError&) {
    }

    // The list form.
    const auto entries =
        Persistence::FyrnJson::GetFromJson(value, std::vector<Core::SpecificJsonObjectCustomSaveInfo>{}, false);
    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<Buildings::IBuildingInfo>(Core::JsonSaveSlot::BuildingRemoteInfo);
    for (const Core::SpecificJsonObjectCustomSaveInfo& entry : entries) {
        if (entry.info.type.empty()) {
            buildingRemoteInfos.emplace_back();
            continue;
        }
        BuildingRemoteInfo info = Persistence::FyrnJson::GetFromJson(entry.json, BuildingRemoteInfo{}, false);
        std::unique_ptr<Buildings::IBuildingInfo> rules =
            entry.info.CreateObject<Buildings::IBuildingInfo>(slot, false);
        if (rules) rules->InitializeFromJson();
        info.buildingInfo = std::move(rules);
        buildingRemoteInfos.push_back(std::move(info));
    }
}

Buildings::IBuildingInfo* BuildingRemoteInfoList::GetBuildingInfo(BuildingType buildingType) const {
    for (const BuildingRemoteInfo& info : buildingRemoteInfos)
        if (info.buildingType == buildingType) return info.buildingInfo.get();
    return nullptr;
}

}  // namespace Base

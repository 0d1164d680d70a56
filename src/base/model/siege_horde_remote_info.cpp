/*
 * Turns the siege's remote text into a record and back. Reading fills the plain fields first, then
 * rebuilds each horde's position getter, which the JSON description of HordeSpawnInfoList leaves
 * out.
 */
#include "base/model/siege_horde_remote_info.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Base {

using LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter;

void HordeSpawnInfoList::InitializeFromJson() {
    // An empty type returns early and keeps the getter already held.
    if (saveInfo.type.empty()) return;
    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<IPositionGetter>(Core::JsonSaveSlot::HordeSpawnPositionGetter);
    positionGetter = saveInfo.CreateObject<IPositionGetter>(slot, true);
}

std::string SiegeHordeRemoteInfo::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void SiegeHordeRemoteInfo::CreateObject(const std::string& value) { TryCreateObject(value); }

bool SiegeHordeRemoteInfo::TryCreateObject(const std::string& value) {
    // Parsing into a fresh record keeps values of an earlier text from surviving where the new one
    // omits them.
    SiegeHordeRemoteInfo parsed;
    const bool read = Persistence::FyrnJson::TryGetFromJson(value, parsed, true);
    isNewHordesEnabled = parsed.isNewHordesEnabled;
    shouldSkipTutorialHorde = parsed.shouldSkipTutorialHorde;
    buildingLevelInfo = std::move(parsed.buildingLevelInfo);
    rewardForBuildings = std::move(parsed.rewardForBuildings);
    tutorialHordeInfo = std::move(parsed.tutorialHordeInfo);
    hordeRemoteInfos = std::move(parsed.hordeRemoteInfos);

    // The tutorial horde sits outside the difficulty lists, so it is initialized separately.
    if (tutorialHordeInfo.hordeInfo) tutorialHordeInfo.hordeInfo->InitializeFromJson();
    for (HordeRemoteInfoList& list : hordeRemoteInfos)
        for (HordeRemoteInfo& horde : list.randomHordeRemoteInfos)
            if (horde.hordeInfo) horde.hordeInfo->InitializeFromJson();
    return read;
}

}  // namespace Base

/*
 * Answers lookups of the base's buildings, popups and survivor places from lists authored with the
 * level, and takes in buildings that appear while it runs. The lookups by type and by key read the
 * run-time copy of the tracker list, while the flat building list is seeded from the authored one,
 * so AddBuilding has to update both. FillAllEditor produces the authored lists from the scene
 * hierarchy.
 */
#include "level/objects/level_base_links_controller.hpp"

#include <algorithm>

#include "base/building_popups.hpp"
#include "base/player_base_upgradable_object_unit_component.hpp"
#include "crafting/resources_converter_place_holder.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"

namespace Level {

std::vector<BuildingTrackerInfo>& LevelBaseLinksController::BuildingTrackerInfos() {
    // A separate flag marks the copy as made, because an empty list is a valid copy and could not
    // tell the two states apart. Later edits of buildingTrackerInfos do not reach the copy.
    if (!hasCurrentBuildingTrackerInfos_) {
        currentBuildingTrackerInfos_ = buildingTrackerInfos;
        hasCurrentBuildingTrackerInfos_ = true;
    }
    return currentBuildingTrackerInfos_;
}

const std::vector<Engine::Ref<Units::BaseObject>>& LevelBaseLinksController::Buildings() {
    if (buildings_.empty())
        for (const BuildingTrackerInfo& info : buildingTrackerInfos)
            buildings_.insert(buildings_.end(), info.baseObjects.begin(), info.baseObjects.end());
    return buildings_;
}

Units::BaseObject* LevelBaseLinksController::GetFirstBuilding(Base::BuildingType buildingType) {
    // The first entry of the type settles the answer: if it is empty, or its first object is gone,
    // the result is null even when later objects would match.
    for (const BuildingTrackerInfo& info : BuildingTrackerInfos())
        if (info.buildingType == buildingType) return info.baseObjects.empty() ? nullptr : info.baseObjects[0].Get();
    return nullptr;
}

std::vector<Base::PlayerBaseUpgradeBuildingPopUpController*>
LevelBaseLinksController::GetAllPlayerBaseUpgradeBuildingPopUpControllers(Base::BuildingType buildingType) const {
    std::vector<Base::PlayerBaseUpgradeBuildingPopUpController*> popups;
    for (const auto& popup : upgradeBuildingPopUpControllers)
        if (Base::PlayerBaseUpgradeBuildingPopUpController* alive = popup.Get();
            alive != nullptr && alive->BuildingType() == buildingType)
            popups.push_back(alive);
    return popups;
}

Units::BaseObject* LevelBaseLinksController::GetBuilding(const std::string& key) {
    for (const BuildingTrackerInfo& info : BuildingTrackerInfos())
        for (const auto& object : info.baseObjects) {
            Units::BaseObject* building = object.Get();
            // References whose object is gone stay in the lists, so they are stepped over here.
            if (building == nullptr) continue;
            const auto* part = building->GetUnitComponent<Base::PlayerBaseUpgradableObjectUnitComponent>();
            if (part != nullptr && part->PartLinkKey() == key) return building;
        }
    return nullptr;
}

Engine::Transform* LevelBaseLinksController::GetSurvivalUnitTransform(Base::SurvivorUnitType survivorUnitType) const {
    for (const SurvivalUnitTypeTransform& entry : survivalUnitTypeTransforms)
        if (entry.survivorUnitType == survivorUnitType) return entry.transform.Get();
    return nullptr;
}

void LevelBaseLinksController::AddBuilding(Units::BaseObject* spawnedObject) {
    // A null object and an object without the component both end with a null part, so the single
    // error branch below serves both and words its message by case.
    const auto* part = spawnedObject != nullptr
                           ? spawnedObject->GetUnitComponent<Base::PlayerBaseUpgradableObjectUnitComponent>()
                           : nullptr;
    if (part == nullptr) {
        Engine::Log::Error("The base links cannot add " +
                           (spawnedObject != nullptr ? Engine::Log::Printable(spawnedObject->gameObject()->name())
                                                     : std::string("nothing")) +
                           ": it is no building part");
        return;
    }
    std::vector<BuildingTrackerInfo>& infos = BuildingTrackerInfos();
    const auto entry = std::find_if(infos.begin(), infos.end(), [&](const BuildingTrackerInfo& info) {
        return info.buildingType == part->buildingType;
    });
    // With entries for types A and B, a new object of type B joins the second entry, while one of
    // type C adds a third entry holding just that object.
    if (entry != infos.end())
        entry->baseObjects.emplace_back(spawnedObject);
    else
        infos.push_back(BuildingTrackerInfo{part->buildingType, {Engine::Ref<Units::BaseObject>(spawnedObject)}});
    // Called for its side effect: it fills the flat list from the authored one while that is still
    // empty. Appending first would make the list non-empty, and Buildings would then never take in
    // the authored objects.
    Buildings();
    const bool listed = std::any_of(buildings_.begin(), buildings_.end(),
                                    [&](const Engine::Ref<Units::BaseObject>& b) { return b.Get() == spawnedObject; });
    if (!listed) buildings_.emplace_back(spawnedObject);
    // Raised last, so a listener that queries the controller already finds the new building in
    // both lists.
    onNewBuildingAdded_.Raise(spawnedObject);
}

void LevelBaseLinksController::FillAllEditor(const std::string& levelKey) {
    BaseLevelController::FillAllEditor(levelKey);
    buildingTrackerInfos.clear();
    for (const Engine::Ref<Units::BaseObject>& building : FoundBelow<Units::BaseObject>()) {
        const Base::BuildingType* type = nullptr;
        // A building can stand below another one in the hierarchy. A part counts only if the unit
        // found upwards from it is this very building, so an outer building does not take its type
        // from a part of an inner one.
        for (const auto* part :
             building->gameObject()->GetComponentsInChildren<Base::PlayerBaseUpgradableObjectUnitComponent>(true))
            if (part->GetComponentInParent<Units::BaseObject>(true) == building.Get()) {
                type = &part->buildingType;
                break;
            }
        if (type == nullptr) continue;
        // Units of types A, B, A in that order give two entries: A with the first and third unit,
        // B with the second.
        auto entry = std::find_if(buildingTrackerInfos.begin(), buildingTrackerInfos.end(),
                                  [type](const BuildingTrackerInfo& info) { return info.buildingType == *type; });
        if (entry == buildingTrackerInfos.end())
            buildingTrackerInfos.push_back({*type, {building}});
        else
            entry->baseObjects.push_back(building);
    }
    upgradeBuildingPopUpControllers = FoundBelow<Base::PlayerBaseUpgradeBuildingPopUpController>(true);
    resourcesConverterPlaceHolders = FoundBelow<Crafting::ResourcesConverterPlaceHolder>(true);
    remoteTransformPoints = FoundBelow<Base::RemoteTransformPoint>(true);
    showRadioWindowController = gameObject()->GetComponentInChildren<Base::ShowRadioWindow>(true);
}

}  // namespace Level

#pragma once
// LevelBaseLinksController: the player base level's one place for the
// base's scene objects: the buildings by building type, their upgrade
// popups, the converter places, where each kind of survivor stands, the
// siege's remotely movable points, the radio, the base storage chest, the
// reward chest's triggers and the pointer targets. The references are authored with the base level.
//
// BuildingTrackerInfos is a run-time copy of the authored list, made on
// first use (the entries themselves are shared). Buildings is the flat list
// of every building object: while empty it is rebuilt from the authored
// list in order, then returned as it is. AddBuilding (a building part
// connected at run time) appends the object to its type's entry of the
// run-time list, or a new entry, lists it in Buildings once and raises
// OnNewBuildingAdded.
//
// FillAllEditor (authoring): buildingTrackerInfos groups the active units
// below the controller that carry a base part component by building type
// (types in order of first appearance, units in hierarchy order); the
// upgrade popups, the converter places and the remotely movable points
// become every such component below it, and the radio the first radio
// interaction below it, inactive ones included. The other references are
// set by hand.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/building_popups.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "base/remote_transform_point.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "crafting/resources_converter_place_holder.hpp"
#include "level/base_level_controller.hpp"
#include "level_objects/player_storage_chest.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"

namespace Level {

struct BuildingTrackerInfo {
    Base::BuildingType buildingType = Base::BuildingType::None;
    std::vector<Engine::Ref<Units::BaseObject>> baseObjects;
};
BOOST_DESCRIBE_STRUCT(BuildingTrackerInfo, (), (buildingType, baseObjects))

struct SurvivalUnitTypeTransform {
    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;
    Engine::Ref<Engine::Transform> transform;
};
BOOST_DESCRIBE_STRUCT(SurvivalUnitTypeTransform, (), (survivorUnitType, transform))

class LevelBaseLinksController : public BaseLevelController {
public:
    Engine::Ref<LevelObjects::PlayerStorageChest> baseStorage;
    Engine::Ref<Engine::Transform> gymPointerTransform;
    Engine::Ref<Engine::Transform> basePointer;
    Engine::Ref<Engine::Transform> radioPointer;
    Engine::Ref<Base::ShowRadioWindow> showRadioWindowController;
    std::vector<BuildingTrackerInfo> buildingTrackerInfos;
    std::vector<Engine::Ref<Base::PlayerBaseUpgradeBuildingPopUpController>> upgradeBuildingPopUpControllers;
    std::vector<Engine::Ref<Base::UpgradeBuildingPopUpController>> groupUpgraders;
    std::vector<Engine::Ref<Crafting::ResourcesConverterPlaceHolder>> resourcesConverterPlaceHolders;
    // A survivor type mapped to the transform where it stands; the first
    // entry of a type counts.
    std::vector<SurvivalUnitTypeTransform> survivalUnitTypeTransforms;
    std::vector<Engine::Ref<Base::RemoteTransformPoint>> remoteTransformPoints;
    std::vector<Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker>> rewardChestTriggers;

    LevelObjects::PlayerStorageChest* BaseStorage() const { return baseStorage.Get(); }
    Engine::Transform* GymPointerTransform() const { return gymPointerTransform.Get(); }
    Engine::Transform* BasePointer() const { return basePointer.Get(); }
    Engine::Transform* RadioPointer() const { return radioPointer.Get(); }
    Base::ShowRadioWindow* ShowRadioWindowController() const { return showRadioWindowController.Get(); }
    const std::vector<Engine::Ref<Base::PlayerBaseUpgradeBuildingPopUpController>>& UpgradeBuildingPopUpControllers()
        const {
        return upgradeBuildingPopUpControllers;
    }
    const std::vector<Engine::Ref<Base::UpgradeBuildingPopUpController>>& GroupUpgraders() const {
        return groupUpgraders;
    }
    const std::vector<Engine::Ref<Crafting::ResourcesConverterPlaceHolder>>& ResourcesConverterPlaceHolders() const {
        return resourcesConverterPlaceHolders;
    }
    const std::vector<Engine::Ref<Base::RemoteTransformPoint>>& RemoteTransformPoints() const {
        return remoteTransformPoints;
    }
    const std::vector<Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker>>& RewardChestTriggers() const {
        return rewardChestTriggers;
    }

    std::vector<BuildingTrackerInfo>& BuildingTrackerInfos();
    const std::vector<Engine::Ref<Units::BaseObject>>& Buildings();
    // The first object of the first entry of the type; none without one.
    Units::BaseObject* GetFirstBuilding(Base::BuildingType buildingType);
    // A new list of the popups serving the type, in list order.
    std::vector<Base::PlayerBaseUpgradeBuildingPopUpController*> GetAllPlayerBaseUpgradeBuildingPopUpControllers(
        Base::BuildingType buildingType) const;
    // The first building, entries and objects in order, whose part link key
    // is key; none without one.
    Units::BaseObject* GetBuilding(const std::string& key);
    // Where a survivor of the type stands; none for an unmapped type.
    Engine::Transform* GetSurvivalUnitTransform(Base::SurvivorUnitType survivorUnitType) const;
    // An object without a building component is refused with one error.
    void AddBuilding(Units::BaseObject* spawnedObject);
    void FillAllEditor(const std::string& levelKey) override;

    Engine::Event<Units::BaseObject*>& OnNewBuildingAdded() { return onNewBuildingAdded_; }

    BOOST_DESCRIBE_CLASS(LevelBaseLinksController, (BaseLevelController),
                         (baseStorage, gymPointerTransform, basePointer, radioPointer, showRadioWindowController,
                          buildingTrackerInfos, upgradeBuildingPopUpControllers, groupUpgraders,
                          resourcesConverterPlaceHolders, survivalUnitTypeTransforms, remoteTransformPoints,
                          rewardChestTriggers),
                         (), ())

private:
    std::vector<BuildingTrackerInfo> currentBuildingTrackerInfos_;
    bool hasCurrentBuildingTrackerInfos_ = false;
    std::vector<Engine::Ref<Units::BaseObject>> buildings_;
    Engine::Event<Units::BaseObject*> onNewBuildingAdded_;
};

}  // namespace Level

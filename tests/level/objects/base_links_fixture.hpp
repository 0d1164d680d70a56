#pragma once
// A player base level as the base links see it: a workbench part and a
// fence part (under its fence root) tracked by the base links, two survivor
// spots (James, Kate), two upgrade popups (workbench, gym), and an objects
// controller with one linked object ("radio_tower"). The level's
// controllers are the base links and the remote changes, in that order;
// the base links can be left out. The objects controller sits below the
// level, where the level finds it.
#include <gtest/gtest.h>

#include <string>

#include "base/building_popups.hpp"
#include "base/player_base_upgradable_object_unit_component.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/remote_change_objects_level_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "units/level_object.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

class BaseLinksTest : public PlatformTest {
protected:
    void SetUp() override { PlatformTest::SetUp(); }
    void TearDown() override {
        DestroyBase();
        PlatformTest::TearDown();
    }
    // The level and what it holds gone, for the next row of a table.
    void DestroyBase() {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        links = nullptr;
    }

    void MakeBase(bool withBaseLinks = true, const std::string& levelKey = "player_base") {
        level = Engine::GameObject::Create("PlayerBase")->AddComponent<Level::Level>();
        level->levelKey = levelKey;
        objects = Child<Level::LevelObjectsController>("Objects");
        if (withBaseLinks) {
            links = Child<Level::LevelBaseLinksController>("BaseLinks");
            level->levelControllers.emplace_back(links);
        }
        remote = Child<Level::RemoteChangeObjectsLevelController>("RemoteChanges");
        level->levelControllers.emplace_back(remote);

        workbench = MakeBuilding("Workbench", Base::BuildingType::Workbench, "workbench_1", {2, 0, 3});
        fenceRoot = Engine::GameObject::Create("FenceRoot")->transform();
        fenceRoot->SetParent(level->transform());
        fenceRoot->SetPosition({-5, 0, 0});
        fence = MakeBuilding("Fence", Base::BuildingType::Fence, "fence_1", {-5, 0, 1}, fenceRoot);
        jamesSpot = Point("JamesSpot", {1, 0, 1});
        kateSpot = Point("KateSpot", {-1, 0, 1});
        radioTower = Point("RadioTower", {8, 0, 8});
        auto* holder = radioTower->gameObject()->AddComponent<Level::LevelObjectLinkHolder>();
        holder->key = "radio_tower";
        objects->levelObjectLinkHolders.emplace_back(holder);
        if (links != nullptr) {
            links->buildingTrackerInfos.push_back({Base::BuildingType::Workbench, {workbench}});
            links->buildingTrackerInfos.push_back({Base::BuildingType::Fence, {fence}});
            links->survivalUnitTypeTransforms.push_back({Base::SurvivorUnitType::James, jamesSpot});
            links->survivalUnitTypeTransforms.push_back({Base::SurvivorUnitType::Kate, kateSpot});
            for (auto type : {Base::BuildingType::Workbench, Base::BuildingType::Gym}) {
                auto* popup =
                    Engine::GameObject::Create("Popup")->AddComponent<Base::PlayerBaseUpgradeBuildingPopUpController>();
                popup->buildingType = type;
                links->upgradeBuildingPopUpControllers.emplace_back(popup);
            }
        }
    }

    // A building part: a unit with its part component, placed under `parent`
    // (the level when none).
    Units::BaseObject* MakeBuilding(const std::string& name, Base::BuildingType type, const std::string& key,
                                    const glm::vec3& position, Engine::Transform* parent = nullptr) {
        UnitBuilder<Units::LevelObject> builder(name, false);
        auto* part = builder.Add<Base::PlayerBaseUpgradableObjectUnitComponent>();
        part->buildingType = type;
        part->partLinkKey = key;
        builder.gameObject->transform()->SetParent(parent != nullptr ? parent : level->transform());
        builder.gameObject->transform()->SetPosition(position);
        builder.gameObject->SetActive(true);
        return builder.unit;
    }

    Engine::Transform* Point(const std::string& name, const glm::vec3& position) {
        Engine::Transform* point = Engine::GameObject::Create(name)->transform();
        point->SetParent(level->transform());
        point->SetPosition(position);
        return point;
    }

    template <class T>
    T* Child(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(level->transform());
        return go->AddComponent<T>();
    }

    static void SetRemoteChanges(const std::string& json) {
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.remote_change_level_objects = json; });
    }

    void InitializeControllers() {
        for (const auto& controller : level->levelControllers) controller->Initialize(level.Get(), nullptr);
    }

    Engine::Ref<Level::Level> level;
    Level::LevelObjectsController* objects = nullptr;
    Level::LevelBaseLinksController* links = nullptr;
    Level::RemoteChangeObjectsLevelController* remote = nullptr;
    Units::BaseObject* workbench = nullptr;
    Units::BaseObject* fence = nullptr;
    Engine::Transform* fenceRoot = nullptr;
    Engine::Transform* jamesSpot = nullptr;
    Engine::Transform* kateSpot = nullptr;
    Engine::Transform* radioTower = nullptr;
};

}  // namespace Testing

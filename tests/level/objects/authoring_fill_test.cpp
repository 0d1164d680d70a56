// The authoring fill of the objects controller, the sub-levels controller
// and the base links over a small hand-made level: each list takes the
// components of its kind below its controller (active ones, or all where
// the list takes inactive ones too) and nothing outside, the presets split
// into enemies and bots by their template's unit type, the upgradable
// objects are given the level key and their units listed once, and the
// base's buildings are grouped by type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/building_popups.hpp"
#include "base/player_base_upgradable_object_unit_component.hpp"
#include "base/remote_transform_point.hpp"
#include "base/upgradable_object_unit_component.hpp"
#include "crafting/resources_converter_place_holder.hpp"
#include "fixtures/platform_test.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/story_packs/level_story_pack.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "units/level_object.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Engine::GameObject;

// Turns a list of references into plain pointers and keeps their order, so comparing the results
// checks the order of a list as well as its contents.
template <class T>
std::vector<T*> Pointers(const std::vector<Engine::Ref<T>>& list) {
    std::vector<T*> pointers;
    for (const Engine::Ref<T>& ref : list) pointers.push_back(ref.Get());
    return pointers;
}

class AuthoringFillTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        level = GameObject::Create("FillLevel")->AddComponent<Level::Level>();
        level->levelKey = "fill_level";
    }
    void TearDown() override {
        // The level is held by a reference that yields null once the object is gone, so a test may
        // destroy it itself. Destroying the level takes along everything placed below it, before
        // the platform is torn down.
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        PlatformTest::TearDown();
    }

    // An object under `parent`, switched off when asked.
    static GameObject* Child(Engine::Transform* parent, const std::string& name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(parent);
        object->SetActive(active);
        return object;
    }
    template <class T>
    static T* Add(Engine::Transform* parent, const std::string& name, bool active = true) {
        // The object gets its parent and its active state first, so a component on a switched-off
        // object is added while that object is already inactive.
        return Child(parent, name, active)->AddComponent<T>();
    }
    static Level::EnemyPreset* Preset(Engine::Transform* parent, const std::string& unitKey, bool active = true) {
        // The name is just a label. The unit key set below is what leads to the template, and so
        // to the list the preset belongs in.
        auto* preset = Add<Level::EnemyPreset>(parent, unitKey + "_spot", active);
        preset->spawnType = Level::SpawnType::None;
        preset->enemyTypeKey.unitKey = unitKey;
        return preset;
    }
    // A unit under `parent`, active or not.
    static Units::LevelObject* Unit(Engine::Transform* parent, const std::string& name, bool active = true) {
        UnitBuilder<Units::LevelObject> builder(name, false);
        builder.gameObject->transform()->SetParent(parent);
        builder.gameObject->SetActive(active);
        return builder.unit;
    }
    template <class T>
    T* Controller(const std::string& name) {
        // Controllers are direct children of the level, so an object placed straight under the
        // level is a sibling of the controller and outside its reach.
        return Add<T>(level->transform(), name);
    }

    Engine::Ref<Level::Level> level;
};

TEST_F(AuthoringFillTest, TheObjectsListsTakeTheActiveComponentsBelowTheControllerAndTheTwoListsInactiveOnesToo) {
    auto* objects = Controller<Level::LevelObjectsController>("Objects");
    Engine::Transform* below = objects->transform();
    // Objects added below this one are active themselves but inactive through their parent. They
    // test the state in the hierarchy, while a crate switched off directly tests an object's own
    // state.
    Engine::Transform* hidden = Child(below, "Hidden", false)->transform();
    Engine::Transform* outside = Child(level->transform(), "Outside")->transform();

    auto* note = Add<LevelObjects::NoteObject>(below, "Note");
    Add<LevelObjects::NoteObject>(hidden, "HiddenNote");
    Add<LevelObjects::NoteObject>(outside, "OutsideNote");
    auto* loot = Add<LevelObjects::LootingObject>(below, "Crate");
    Add<LevelObjects::LootingObject>(below, "OffCrate", false);
    auto* checkPoint = Add<LevelObjects::CheckPoint>(below, "CheckPoint");
    auto* teleport = Add<LevelObjects::TeleportPoint>(below, "Door");
    auto* exit = Add<LevelObjects::TeleportPointExit>(below, "Arrival");
    auto* holder = Add<Level::LevelObjectLinkHolder>(below, "Anchor");
    auto* hiddenHolder = Add<Level::LevelObjectLinkHolder>(hidden, "HiddenAnchor");
    auto* hiddenPack = Add<LevelObjects::LevelStoryPack>(hidden, "HiddenPack");
    // Lies outside the controller and is put in the list by hand. The fill has to leave this list
    // as it is, since collecting components from below the controller would lose the entry.
    Engine::Transform* escape = Child(outside, "Escape")->transform();
    objects->botEscapePoints.emplace_back(escape);
    // A leftover entry that points to the outside note. It must be gone afterwards, which shows
    // that the fill replaces the list and does not append to it.
    objects->noteObjects.emplace_back(outside->GetComponentInChildren<LevelObjects::NoteObject>(true));

    objects->FillAllEditor("fill_level");

    EXPECT_EQ(Pointers(objects->noteObjects), (std::vector<LevelObjects::NoteObject*>{note}))
        << "an inactive note and one outside the controller are left out, a stale entry is dropped";
    EXPECT_EQ(Pointers(objects->preSpawnedLootingObjects), (std::vector<LevelObjects::LootingObject*>{loot}));
    EXPECT_EQ(Pointers(objects->checkPoints), (std::vector<LevelObjects::CheckPoint*>{checkPoint}));
    EXPECT_EQ(Pointers(objects->teleportPoints), (std::vector<LevelObjects::TeleportPoint*>{teleport}));
    EXPECT_EQ(Pointers(objects->teleportPointExits), (std::vector<LevelObjects::TeleportPointExit*>{exit}));
    // The hidden holder was added later but comes first, because its parent was created as the
    // controller's first child. The order follows the hierarchy and not the time of adding.
    EXPECT_EQ(Pointers(objects->levelObjectLinkHolders),
              (std::vector<Level::LevelObjectLinkHolder*>{hiddenHolder, holder}))
        << "the link holders take inactive ones, in hierarchy order";
    EXPECT_EQ(Pointers(objects->levelStoryPacks), (std::vector<LevelObjects::LevelStoryPack*>{hiddenPack}));
    EXPECT_EQ(Pointers(objects->botEscapePoints), (std::vector<Engine::Transform*>{escape})) << "set by hand";
    // Kinds with no component below the controller end up as empty lists.
    EXPECT_TRUE(objects->fixableObjects.empty());
    EXPECT_TRUE(objects->killEnemiesRooms.empty());

    // Filling again must give the same result, since adding to the existing list would hold the
    // note twice.
    objects->FillAllEditor("fill_level");
    EXPECT_EQ(Pointers(objects->noteObjects), (std::vector<LevelObjects::NoteObject*>{note}))
        << "a second fill keeps it";
}

TEST_F(AuthoringFillTest, PresetsSplitIntoEnemiesAndBotsByTheirTemplatesUnitType) {
    struct Row {
        const char* unitKey;
        bool active;
        bool isEnemy;
        bool isBot;
    };
    // A preset is listed when it is active and its key finds a template. The template's unit type
    // then picks one of the two lists, so no row expects both. An unknown key such as "dragon"
    // lands in neither and the fill still completes.
    const Row rows[] = {
        {"zombie", true, true, false},   {"bot", true, false, true},
        {"dragon", true, false, false},  // no such template
        {"zombie", false, false, false}, {"bot", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.unitKey) + (row.active ? " active" : " inactive"));
        // A new controller for each row keeps the counts at 0 or 1, with no preset left from the
        // row before.
        auto* objects = Controller<Level::LevelObjectsController>("Objects");
        Level::EnemyPreset* preset = Preset(objects->transform(), row.unitKey, row.active);
        objects->FillAllEditor("fill_level");
        EXPECT_EQ(objects->enemyPresets.size(), row.isEnemy ? 1u : 0u);
        EXPECT_EQ(objects->botsPresets.size(), row.isBot ? 1u : 0u);
        // The size check above does not stop the test when it fails, so the emptiness is tested
        // again before the first element is read.
        if (row.isEnemy && !objects->enemyPresets.empty()) {
            EXPECT_EQ(objects->enemyPresets[0].Get(), preset);
        }
        if (row.isBot && !objects->botsPresets.empty()) {
            EXPECT_EQ(objects->botsPresets[0].Get(), preset);
        }
        Engine::DestroyImmediate(objects->gameObject());
    }
}

TEST_F(AuthoringFillTest, UpgradableObjectsTakeTheLevelKeyAndTheirUnitsAreListedOnceInTheirOrder) {
    auto* objects = Controller<Level::LevelObjectsController>("Objects");
    Units::LevelObject* shed = Unit(objects->transform(), "Shed");
    // The shed has two upgradable components, one on the unit itself and one on a child. Both are
    // listed as objects, but they lead to the same unit, which may appear just once.
    auto* shedItself = shed->gameObject()->AddComponent<Base::UpgradableObjectUnitComponent>();
    auto* shedRoof = Add<Base::UpgradableObjectUnitComponent>(shed->transform(), "Roof");
    Units::LevelObject* tower = Unit(objects->transform(), "Tower");
    auto* towerPart = Add<Base::UpgradableObjectUnitComponent>(tower->transform(), "Top");
    // The unit is switched off while its wall is active itself, so the wall is left out because of
    // its parent.
    Units::LevelObject* ruin = Unit(objects->transform(), "Ruin", false);
    auto* ruinPart = Add<Base::UpgradableObjectUnitComponent>(ruin->transform(), "Wall");
    // Neither this object nor anything above it is a unit. It is listed and given the level key
    // like the others, but adds nothing to the list of units.
    auto* loose = Add<Base::UpgradableObjectUnitComponent>(objects->transform(), "Loose");

    objects->FillAllEditor("fill_level");

    // Parents come before their children and siblings follow in the order they were added, so the
    // shed precedes its roof and the tower's part comes after both.
    EXPECT_EQ(Pointers(objects->upgradableObjects),
              (std::vector<Engine::Behaviour*>{shedItself, shedRoof, towerPart, loose}));
    EXPECT_EQ(Pointers(objects->upgradableBaseObjects), (std::vector<Units::BaseObject*>{shed, tower}))
        << "one entry per owning unit; an object without a unit has none";
    for (const auto* part : {shedItself, shedRoof, towerPart, loose}) EXPECT_EQ(part->LevelKey(), "fill_level");
    EXPECT_EQ(ruinPart->LevelKey(), "") << "an inactive one is neither listed nor given the key";
    // The units are also collected on their own account, where the inactive ruin is missing again.
    EXPECT_EQ(Pointers(objects->levelObjects), (std::vector<Units::LevelObject*>{shed, tower}));
}

TEST_F(AuthoringFillTest, TheSubLevelsControllerListsItsActiveArrivalPoints) {
    auto* subLevels = Controller<Level::SubLevelsLevelController>("SubLevels");
    auto* first = Add<LevelObjects::TeleportPointExit>(subLevels->transform(), "FromCellar");
    Add<LevelObjects::TeleportPointExit>(subLevels->transform(), "Closed", false);
    // Sits below another arrival point. The search must go on beneath a match, and it lists the
    // outer point before the inner one.
    auto* nested = Add<LevelObjects::TeleportPointExit>(first->transform(), "FromRoof");
    Add<LevelObjects::TeleportPointExit>(level->transform(), "Elsewhere");
    subLevels->FillAllEditor("fill_level");
    EXPECT_EQ(Pointers(subLevels->teleportPointExits), (std::vector<LevelObjects::TeleportPointExit*>{first, nested}));
}

TEST_F(AuthoringFillTest, TheBaseLinksGroupTheBuildingsByTypeAndTakeTheirPopupsPlacesPointsAndRadio) {
    auto* links = Controller<Level::LevelBaseLinksController>("BaseLinks");
    Engine::Transform* below = links->transform();
    // Makes a unit with a building component and returns the unit, since the groups hold units and
    // not the components. The type is set before the object is placed under its parent.
    auto building = [](Engine::Transform* parent, const std::string& name, Base::BuildingType type,
                       bool active = true) {
        UnitBuilder<Units::LevelObject> builder(name, false);
        builder.Add<Base::PlayerBaseUpgradableObjectUnitComponent>()->buildingType = type;
        builder.gameObject->transform()->SetParent(parent);
        builder.gameObject->SetActive(active);
        return static_cast<Units::BaseObject*>(builder.unit);
    };
    Units::BaseObject* bench = building(below, "Bench", Base::BuildingType::Workbench);
    Units::BaseObject* fence = building(below, "Fence", Base::BuildingType::Fence);
    // A workbench below the fence object. Grouping goes by the building's own type, so it joins
    // the first bench and not the fence around it.
    Units::BaseObject* bench2 = building(fence->transform(), "Bench2", Base::BuildingType::Workbench);
    // Inactive, and the other gym lies outside the controller, so no gym is left to form a group.
    building(below, "Unbuilt", Base::BuildingType::Gym, false);
    Unit(below, "Crate");  // a unit that is no building
    building(level->transform(), "Outside", Base::BuildingType::Gym);
    // An old group with no units. The fill has to drop it, or there would be three groups below
    // instead of two.
    links->buildingTrackerInfos.push_back({Base::BuildingType::Gym, {}});

    Engine::Transform* hidden = Child(below, "Hidden", false)->transform();
    // Its parent was created before the active radio, so this one comes first in the hierarchy. If
    // inactive radios were skipped, the other one would be returned.
    auto* hiddenRadio = Add<Base::ShowRadioWindow>(hidden, "OldRadio");
    Add<Base::ShowRadioWindow>(below, "Radio");
    auto* popup = Add<Base::PlayerBaseUpgradeBuildingPopUpController>(below, "Popup");
    auto* hiddenPopup = Add<Base::PlayerBaseUpgradeBuildingPopUpController>(hidden, "HiddenPopup");
    // Placed under the hidden parent, so finding it shows that the place holders are searched
    // among inactive objects too.
    auto* place = Add<Crafting::ResourcesConverterPlaceHolder>(hidden, "Place");
    auto* point = Add<Base::RemoteTransformPoint>(below, "Gate");

    links->FillAllEditor("player_base");

    ASSERT_EQ(links->buildingTrackerInfos.size(), 2u);
    // Groups stand in the order in which their types are first met. Bench opens the workbench
    // group, Fence the second, and Bench2 is added to the first.
    EXPECT_EQ(links->buildingTrackerInfos[0].buildingType, Base::BuildingType::Workbench);
    EXPECT_EQ(Pointers(links->buildingTrackerInfos[0].baseObjects), (std::vector<Units::BaseObject*>{bench, bench2}));
    EXPECT_EQ(links->buildingTrackerInfos[1].buildingType, Base::BuildingType::Fence);
    EXPECT_EQ(Pointers(links->buildingTrackerInfos[1].baseObjects), (std::vector<Units::BaseObject*>{fence}));
    // Inactive popups are taken too. The hidden one leads although it was added last, because its
    // parent stands ahead of the other popup in the hierarchy.
    EXPECT_EQ(Pointers(links->upgradeBuildingPopUpControllers),
              (std::vector<Base::PlayerBaseUpgradeBuildingPopUpController*>{hiddenPopup, popup}));
    EXPECT_EQ(Pointers(links->resourcesConverterPlaceHolders),
              (std::vector<Crafting::ResourcesConverterPlaceHolder*>{place}));
    EXPECT_EQ(Pointers(links->remoteTransformPoints), (std::vector<Base::RemoteTransformPoint*>{point}));
    EXPECT_EQ(links->ShowRadioWindowController(), hiddenRadio) << "the first radio, inactive ones included";
    // Two workbenches are listed, and the first of their group is returned, so the result depends
    // on the hierarchy order kept by the fill.
    EXPECT_EQ(links->GetFirstBuilding(Base::BuildingType::Workbench), bench);
}

}  // namespace
}  // namespace Testing

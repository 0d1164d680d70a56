// The sample levels as the catalogue loads them: each has its start point
// and controller list; shop_01 carries what a run through it meets, and
// its wave; the player base its horde controllers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/pickable_weapon_component.hpp"
#include "fixtures/platform_test.hpp"
#include "level/controllers/horde_ai_behaviour_setter.hpp"
#include "level/controllers/horde_attack_level_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/objects_spawner.hpp"
#include "level/presets/spawn_reasons.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/enemy.hpp"
#include "units/units_list.hpp"
#include "world_map/map/go_to_collider.hpp"

namespace {

using Testing::PlatformTest;

class SampleLevelsContentTest : public PlatformTest {};

TEST_F(SampleLevelsContentTest, EveryLevelHasItsStartPointAndControllers) {
    // The list is written out by hand, so a new sample level is checked only once its key is added
    // here.
    for (const char* key : {"shop_01", "shop_01_cellar", "hospital_01", "player_base"}) {
        SCOPED_TRACE(key);
        Level::Level* level = Level::AllLevelsSettings::LoadLevel(key);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelKey, key);
        EXPECT_NE(level->playerPositionTransform.Get(), nullptr);
        // An empty list would let the loop below pass without checking anything, so it ends the
        // test here.
        ASSERT_FALSE(level->levelControllers.empty());
        for (const auto& controller : level->levelControllers) EXPECT_NE(controller.Get(), nullptr);
        EXPECT_NE(level->GetLevelController<Level::PlayerMovementLevelController>(), nullptr);
    }
    // Without its first letter the word matches both "Error" and "error". The count is taken after
    // the loop, so it covers the loading of all four levels, including trouble that was logged but
    // still gave a usable level.
    EXPECT_EQ(CountLogsContaining("rror"), 0);
}

TEST_F(SampleLevelsContentTest, TheCellarIsASubLevelOfTheShopWithItsArrivalPointWayBackAndCrate) {
    Level::Level* cellar = Level::AllLevelsSettings::LoadLevel("shop_01_cellar");
    ASSERT_NE(cellar, nullptr);
    auto* subLevels = cellar->GetLevelController<Level::SubLevelsLevelController>();
    ASSERT_NE(subLevels, nullptr);
    EXPECT_TRUE(subLevels->IsSubLevel());
    EXPECT_EQ(subLevels->ParentLevelKey(), "shop_01");
    EXPECT_EQ(subLevels->TeleportPointExitsKeys(), std::vector<std::string>{"cellar_in"});
    ASSERT_NE(subLevels->GetExitTransform("cellar_in"), nullptr);
    const std::vector<LevelObjects::TeleportPoint*> back = subLevels->GetTeleportPointToParentLevel();
    // The size is asserted before the first element is read; the same order is kept for the other
    // lists in these tests.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->SaveKey(), "tp_up");
    ASSERT_EQ(subLevels->subLevelTeleportPointsInfos.size(), 1u);
    // The way back names door_out, which is not one of the cellar's own exits: the list checked
    // above holds cellar_in alone.
    EXPECT_EQ(subLevels->subLevelTeleportPointsInfos[0].teleportPointExit, "door_out");
    // CheckContent answers with text, and an empty string means that it found nothing to report.
    EXPECT_EQ(subLevels->CheckContent(), "");
    auto* objects = cellar->GetLevelController<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->TeleportPoints().size(), 1u);
    // The two controllers must refer to the very same teleport point, not to two that look alike,
    // so the pointers are compared.
    EXPECT_EQ(objects->TeleportPoints()[0].Get(), back[0]);
    EXPECT_NE(objects->GetLootObject("shop_01_cellar_crate"), nullptr);
    EXPECT_EQ(CountLogsContaining("rror"), 0);
}

TEST_F(SampleLevelsContentTest, ShopHasItsFireFloorFinishExitContainerAndZombies) {
    Level::Level* shop = Level::AllLevelsSettings::LoadLevel("shop_01");
    ASSERT_NE(shop, nullptr);
    Engine::GameObject* root = shop->gameObject();
    EXPECT_NE(shop->finishLevelCollider.Get(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<WorldMap::ExitGameLevelCollider>(), nullptr);

    auto* fire = root->GetComponentInChildren<Combat::DamageOverTimeZoneCollider>();
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->enableOnStart);
    EXPECT_GT(fire->damage, 0);
    // Compared for equality, not for containing the flag, so a mask that also took in other units
    // would fail.
    EXPECT_EQ(fire->damageUnitMask, Units::UnitType::Player);

    auto* box = root->GetComponentInChildren<LevelObjects::LootingObject>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Key(), "shop_01_counter_box");

    // Six zombies of two kinds in the back room, each under its own save key.
    auto* zombies = root->GetComponentInChildren<Units::UnitsList>();
    ASSERT_NE(zombies, nullptr);
    EXPECT_EQ(zombies->Count(), 6);
    std::set<std::string> templates;
    for (const auto& entry : zombies->enemiesPresets) {
        // The list holds its entries under a more general type. The cast gives null for an empty
        // entry as well as for one of another kind, so the one assertion below covers both.
        auto* preset = dynamic_cast<Level::EnemyPreset*>(entry.Get());
        ASSERT_NE(preset, nullptr);
        ASSERT_NE(preset->EnemyTemplate(), nullptr) << preset->NotFixedEnemyKey();
        // Templates are told apart by the name of their object. The set drops repeats, so six
        // zombies drawn from two templates leave two names.
        templates.insert(preset->EnemyTemplate()->gameObject()->name());
        EXPECT_EQ(preset->spawnType, Level::SpawnType::OnStart);
    }
    EXPECT_EQ(templates.size(), 2u);
    // The objects controller lists every preset: one at least of each spawn
    // type, each with a template and a save key of its own, one permanent.
    auto* objects = root->GetComponentInChildren<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    std::set<std::string> saveKeys;
    std::set<Level::SpawnType> types;
    int permanent = 0;
    for (const auto& entry : objects->AllEnemyPresets()) {
        ASSERT_NE(entry.Get(), nullptr);
        EXPECT_NE(entry->EnemyTemplate(), nullptr) << entry->NotFixedEnemyKey();
        saveKeys.insert(entry->saveKey);
        types.insert(entry->spawnType);
        // The bool adds 0 or 1, which makes this a count of the permanent presets.
        permanent += entry->IsPermanent();
        if (entry->spawnType == Level::SpawnType::AutoOcclusion) {
            EXPECT_TRUE(entry->IsAutoSpawn());
        }
    }
    // The set is as large as the list only if no key repeats: two presets sharing a key would
    // leave it one short.
    EXPECT_EQ(saveKeys.size(), objects->AllEnemyPresets().size());
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(permanent, 1);
}

TEST_F(SampleLevelsContentTest, ShopListsItsObjectsControllerWithOneObjectOfEachBuiltKind) {
    Level::Level* shop = Level::AllLevelsSettings::LoadLevel("shop_01");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->levelSaveInfo.isAlwaysSave);
    auto* objects = shop->GetLevelController<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    // An exact comparison works here because the factor is expected just as the content gives it,
    // read into the same float as the literal. A value that had been calculated with could miss by
    // a rounding step.
    EXPECT_EQ(objects->enemiesPoolCountFactor, 0.4f);
    ASSERT_EQ(objects->WeaponPresets().size(), 1u);
    ASSERT_NE(objects->WeaponPresets()[0].Get(), nullptr);
    EXPECT_NE(objects->WeaponPresets()[0]->WeaponTemplate(), nullptr);
    ASSERT_EQ(objects->LevelObjects().size(), 1u);
    EXPECT_NE(objects->LevelObjects()[0].Get(), nullptr);
    ASSERT_EQ(objects->damageOverTimeZones.size(), 1u);
    EXPECT_NE(objects->damageOverTimeZones[0].Get(), nullptr);
    ASSERT_EQ(objects->SurvivorUnits().size(), 1u);
    EXPECT_NE(objects->SurvivorUnits()[0].Get(), nullptr);
    // Every saved object has a key of its own.
    std::set<std::string> keys;
    // The list is formed by what an object can do, not by its kind, so a key shared by two objects
    // of different kinds shows up here too.
    for (const Level::ISaveKeyObject* saved : objects->SaveKeyObjects()) {
        // Checked apart from the uniqueness below, because a single empty key would still be
        // unique and slip through.
        EXPECT_FALSE(saved->SaveKey().empty());
        keys.insert(saved->SaveKey());
    }
    EXPECT_EQ(keys.size(), objects->SaveKeyObjects().size());
    EXPECT_EQ(objects->CheckContent(), "");
}

// The bat shop_01 places lies ready to be picked up by standing beside it.
TEST_F(SampleLevelsContentTest, TheShopsBatLiesPickableWithItsPickComponent) {
    Level::Level* shop = Level::AllLevelsSettings::LoadLevel("shop_01");
    ASSERT_NE(shop, nullptr);
    auto* objects = shop->GetLevelController<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->WeaponPresets().size(), 1u);
    Level::WeaponPreset* bat = objects->WeaponPresets()[0].Get();
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->saveKey, "shop_01_bat");
    ASSERT_NE(bat->WeaponTemplate(), nullptr);
    // The component is looked for on the template's object, not on the preset, which only refers
    // to the weapon.
    EXPECT_NE(bat->WeaponTemplate()->gameObject()->GetComponent<Combat::PickableWeaponComponent>(), nullptr);
}

}  // namespace

namespace Testing {
namespace {

// shop_01's wave: one wave of four zombies behind a delay and a trigger,
// drawn around two named points; the player base's horde controllers.
TEST_F(SampleLevelsContentTest, TheShopsWaveAndTheBasesHordeControllersAreRead) {
    Level::Level* shop = Level::AllLevelsSettings::LoadLevel("shop_01");
    ASSERT_NE(shop, nullptr);
    auto* waves = shop->GetLevelController<Level::SpawnerLevelController>();
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->spawnReasons.size(), 1u);
    const auto& reasons = waves->spawnReasons[0].spawnReasons;
    ASSERT_EQ(reasons.size(), 2u);
    // The reasons are held through a common base, so their kinds show only in the casts. Their
    // order in the content counts: the delay is expected first and the trigger second.
    EXPECT_NE(std::dynamic_pointer_cast<Level::SpawnAfterDelayReason>(reasons[0]), nullptr);
    auto trigger = std::dynamic_pointer_cast<Level::SpawnOnTriggerReason>(reasons[1]);
    ASSERT_NE(trigger, nullptr);
    // The trigger depends on its tracker, so finding the reason is not enough; the reference in it
    // must be filled as well.
    EXPECT_NE(trigger->tracker.Get(), nullptr);
    auto* spawner = dynamic_cast<Level::ObjectsSpawner*>(waves->ObjectsSpawner());
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->spawnerInfos.size(), 1u);
    // The lists are nested: the outer one holds the single wave, and the inner one the single
    // entry that asks for four zombies from one template.
    ASSERT_EQ(spawner->spawnerInfos[0].spawnerInfos.size(), 1u);
    EXPECT_EQ(spawner->spawnerInfos[0].spawnerInfos[0].spawnCount, 4);
    EXPECT_NE(spawner->spawnerInfos[0].spawnerInfos[0].objectTemplate.Get(), nullptr);
    // The getter is held by its base type too. The cast confirms that positions are drawn around
    // points, and the two links checked below are those points.
    auto getter = std::dynamic_pointer_cast<
        LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomPointSpherePositionGetter>(
        spawner->positionGetter);
    ASSERT_NE(getter, nullptr);
    EXPECT_EQ(getter->links.size(), 2u);

    Level::Level* base = Level::AllLevelsSettings::LoadLevel("player_base");
    ASSERT_NE(base, nullptr);
    // The controllers are fetched by type, so these two lines check that both stand in the base's
    // list, not how they are set up.
    EXPECT_NE(base->GetLevelController<Level::HordeAttackLevelController>(), nullptr);
    EXPECT_NE(base->GetLevelController<Level::HordeAiBehaviourSetter>(), nullptr);
}

}  // namespace
}  // namespace Testing

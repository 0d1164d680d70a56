// The enemy preset: which presets join the camera field and when each kind
// spawns, the spawn radius from the fist weapon, the spawn protocol (once
// per visit, from the pool, with the preset's settings and events), its
// saved state, its overriding data, and its lifetime under the field.
#include "level/presets/enemy_preset.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "combat/weapon.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/presets/occlusion_field.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_runtime_fixture.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/save_state_enemy_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Level::EnemyPreset;
using Level::SpawnType;

// Drives EnemyPreset through the platform's own frame loop and checks it by its events, its
// Instance and its place in the OcclusionField. SetUp builds one camera and one field that the
// helpers and tests share. MakePreset gives a configured but uninitialised preset, and a test then
// either calls Initialize and steps frames, so that Start or the field makes the spawn, or calls
// CreateUnit directly. Subscriptions are made before the call under test, because creation events
// are raised inside that call.
class EnemyPresetTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        // The square screen makes both view angles equal. With 90 degrees and a height of 20 the
        // half width on the ground is 20 * tan(45) = 20, which gives the 40 by 40 area; another
        // aspect would stretch one side and move the points that count as in view.
        Engine::Screen::SetResolution(1000, 1000);
        // A camera 20 above the origin looking down: the field covers 40 by
        // 40 around it.
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(glm::vec3(0, 20, 0));
        // A quarter turn about x takes +z to -y, so the camera's forward axis points at the
        // ground.
        cameraObject->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->fieldOfView = 90;
        field = Engine::GameObject::Create("Field")->AddComponent<Level::OcclusionField>();
        field->gameCamera = camera;
    }

    // Sets the fields but does not call Initialize, so a test can still change flags, collider,
    // saved data or multipliers first. The save key equals the object's name, which lets records
    // and heard events be matched to the preset. The default place (2, 0, 3) lies inside the view
    // of SetUp's camera.
    EnemyPreset* MakePreset(const std::string& name, SpawnType type, const std::string& unitKey = "zombie",
                            const glm::vec3& at = glm::vec3(2, 0, 3)) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* preset = go->AddComponent<EnemyPreset>();
        preset->spawnType = type;
        preset->enemyTypeKey.unitKey = unitKey;
        preset->saveKey = name;
        return preset;
    }
    // The template's fist weapon (the claws of the clawed zombie).
    static Combat::Weapon* FistOf(const char* path) {
        // This is the shared template, not a copy: changing the weapon returned here changes what
        // presets of that unit read afterwards.
        Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
        auto* weapons = source->GetComponentInChildren<Units::UnitWeaponComponent>(true);
        // Null has two causes, no weapon component in the template or a fist that is not a
        // Combat::Weapon, so a caller checks the result before using it.
        return weapons != nullptr ? dynamic_cast<Combat::Weapon*>(weapons->fistWeapon.Get()) : nullptr;
    }

    Engine::Camera* camera = nullptr;
    Level::OcclusionField* field = nullptr;
};

// ---- when a preset spawns

TEST_F(EnemyPresetTest, TheSpawnTypeColliderAndForceFlagDecideRegistrationAndSpawning) {
    // AtStart means the enemy exists after the first frame, OnEnter that it is missing then but
    // exists two frames later, and Never that it is still missing after all three.
    enum class Spawn { AtStart, OnEnter, Never };
    struct Case {
        SpawnType type;
        bool collider;
        bool force;
        bool canSpawn;
        bool registers;
        Spawn spawn;
        bool activeBefore;
        int manualEnters;
    };
    // Rows four and five differ in collider against force flag and expect the same result, so
    // either one is enough for AutoOcclusion. Row six repeats row five with CanSpawn off and loses
    // both registration and spawn.
    const Case cases[] = {
        {SpawnType::OnStart, false, false, true, false, Spawn::AtStart, true, 0},
        {SpawnType::OnStart, false, true, true, true, Spawn::AtStart, true, 0},
        {SpawnType::AutoOcclusion, false, false, true, false, Spawn::Never, false, 0},
        {SpawnType::AutoOcclusion, true, false, true, true, Spawn::OnEnter, true, 0},
        {SpawnType::AutoOcclusion, false, true, true, true, Spawn::OnEnter, true, 0},
        {SpawnType::AutoOcclusion, false, true, false, false, Spawn::Never, false, 0},
        {SpawnType::ManualOcclusion, false, true, true, true, Spawn::Never, false, 1},
        {SpawnType::None, false, true, true, true, Spawn::Never, false, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        // The increment comes after the value is taken, so the trace number is one less than the
        // number in the preset's name: trace 0 belongs to "p1".
        SCOPED_TRACE(row++);
        EnemyPreset* preset = MakePreset("p" + std::to_string(row), c.type);
        Engine::SphereCollider* collider = nullptr;
        if (c.collider) {
            collider = preset->gameObject()->AddComponent<Engine::SphereCollider>();
            collider->isTrigger = true;
            // The collider has to be linked before Initialize, since registration is checked
            // straight after that call.
            preset->spawnCollider = collider;
        }
        preset->shouldSpawnOnNewLogicForce = c.force;
        preset->SetCanSpawn(c.canSpawn);
        // Declared before the subscription whose lambda refers to it, so it is destroyed after
        // that subscription.
        int manualEnters = 0;
        Engine::Subscription entered = preset->OnOcclusionEnter.Subscribe([&](EnemyPreset*) { ++manualEnters; });
        preset->Initialize();
        EXPECT_EQ(field->IsRegistered(preset), c.registers);
        // Active here means that a spawn is still to come from the preset itself. A
        // ManualOcclusion or None preset is therefore inactive even while it is registered.
        EXPECT_EQ(preset->IsPresetActive(), c.activeBefore);
        StepFrames(1);  // Start; the field rebuilds after it
        EXPECT_EQ(preset->Instance() != nullptr, c.spawn == Spawn::AtStart);
        if (collider != nullptr) {
            EXPECT_FALSE(collider->enabled()) << "switched off when the preset starts";
        }
        StepFrames(2);  // the field's test
        EXPECT_EQ(preset->Instance() != nullptr, c.spawn != Spawn::Never);
        EXPECT_EQ(manualEnters, c.manualEnters);
        // Only the pair is forbidden. The ManualOcclusion and None rows may stay registered
        // because they never spawned, while the second OnStart row must have left the field again
        // after its spawn at Start.
        EXPECT_FALSE(field->IsRegistered(preset) && preset->WasSpawned()) << "a spawn leaves the field";
        if (preset->Instance() != nullptr) {
            EXPECT_TRUE(preset->IsPresetActive()) << "its enemy lives";
        }
        // All rows stand at the same point, and some presets are still registered here; without
        // this they would remain in the field during the next row.
        Engine::DestroyImmediate(preset->gameObject());
    }
}

TEST_F(EnemyPresetTest, AManualPresetTellsItsListenerWhenItLeavesTheView) {
    EnemyPreset* preset = MakePreset("manual", SpawnType::ManualOcclusion);
    preset->shouldSpawnOnNewLogicForce = true;
    std::vector<std::string> heard;
    Engine::Subscription in = preset->OnOcclusionEnter.Subscribe([&](EnemyPreset*) { heard.push_back("enter"); });
    Engine::Subscription out = preset->OnOcclusionExit.Subscribe([&](EnemyPreset*) { heard.push_back("exit"); });
    preset->Initialize();
    StepFrames(3);
    // The view now covers x from 480 to 520, so the preset at x = 2 is outside it and the field
    // reports the exit.
    camera->transform()->SetPosition(glm::vec3(500, 20, 0));
    StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(preset->Instance(), nullptr) << "the listener spawns, not the preset";
}

TEST_F(EnemyPresetTest, TheSpawnRadiusIsTheCoefficientTimesTheFistsAimRadiusOrTheMinimum) {
    struct Case {
        float aimRadius;
        float coefficient;
        float spawnRadius;
    };
    // The minimum of 7.5 applies to the aim radius before the coefficient does: 3 is raised to
    // 7.5, giving 3.75 with 0.5 and 15 with 2. From 7.6 on the weapon's own value counts, 7.6 *
    // 0.5 = 3.8. The values 7.4, 7.5 and 7.6 pin the border from both sides.
    const Case cases[] = {
        {3, 0.5f, 3.75f}, {7.4f, 0.5f, 3.75f}, {7.5f, 0.5f, 3.75f}, {7.6f, 0.5f, 3.8f}, {10, 0.5f, 5},
        {3, 2, 15},       {7.4f, 2, 15},       {7.6f, 2, 15.2f},    {10, 2, 20},
    };
    Combat::Weapon* claws = FistOf("units/ZombieWithClaws");
    ASSERT_NE(claws, nullptr);
    for (const Case& c : cases) {
        // Only the entry for the Zombie unit type is changed, and it must be written before
        // Initialize, which works out the radius. Each row overwrites the value the row before
        // left in the template.
        for (Combat::WeaponSettingsByUnitType& entry : claws->weaponSettingsByUnits)
            if (entry.unitType == Units::UnitType::Zombie) entry.settings.aimRadius = c.aimRadius;
        EnemyPreset* preset = MakePreset("p", SpawnType::AutoOcclusion, "zombie_claws");
        // An AutoOcclusion preset without a collider joins the field only with this flag.
        preset->shouldSpawnOnNewLogicForce = true;
        preset->sphereColliderRadiusCoefficient = c.coefficient;
        preset->Initialize();
        EXPECT_FLOAT_EQ(preset->spawnRadius, c.spawnRadius) << c.aimRadius << " x " << c.coefficient;
        // The one-value constructor fills all three axes, so the preset's bounds are a cube: a
        // radius of 3.75 gives half sizes of 3.75 in x, y and z.
        EXPECT_EQ(preset->HalfBoundSize(), glm::vec3(preset->spawnRadius));
        Engine::DestroyImmediate(preset->gameObject());
    }
    // The plain zombie has no fist weapon: the authored radius stays.
    EnemyPreset* plain = MakePreset("plain", SpawnType::AutoOcclusion, "zombie");
    plain->shouldSpawnOnNewLogicForce = true;
    // Without a fist weapon neither the coefficient nor the 7.5 minimum is applied, and the number
    // must come through Initialize unchanged.
    plain->spawnRadius = 2.5f;
    plain->Initialize();
    EXPECT_FLOAT_EQ(plain->spawnRadius, 2.5f);
    EXPECT_TRUE(field->IsRegistered(plain));
}

TEST_F(EnemyPresetTest, TheOlderOnStartFlagBecomesTheSpawnTypeOnce) {
    struct Case {
        bool serialized;
        bool onStart;
        SpawnType authored;
        SpawnType expected;
    };
    // While the type is not marked as serialized, the flag decides: true gives OnStart and false
    // gives AutoOcclusion, whatever type was authored. In the last row the mark is set, so
    // ManualOcclusion stays although the flag says on start.
    const Case cases[] = {
        {false, true, SpawnType::None, SpawnType::OnStart},
        {false, false, SpawnType::None, SpawnType::AutoOcclusion},
        {true, true, SpawnType::ManualOcclusion, SpawnType::ManualOcclusion},
    };
    for (const Case& c : cases) {
        EnemyPreset* preset = MakePreset("p", c.authored);
        preset->isSpawnTypeSerialized = c.serialized;
        preset->isSpawnOnStart = c.onStart;
        preset->OnAfterDeserialize();
        EXPECT_EQ(preset->spawnType, c.expected);
        // The conversion sets the mark itself, so a further OnAfterDeserialize takes the path of
        // the last row and cannot overwrite a type that was chosen since.
        EXPECT_TRUE(preset->isSpawnTypeSerialized);
        // A copy keeps the converted type.
        auto* copy = Engine::Instantiate(preset);
        EXPECT_EQ(copy->spawnType, c.expected);
    }
}

TEST_F(EnemyPresetTest, ANegativeSpawnRadiusOrCoefficientIsAContentErrorNamingThePreset) {
    EnemyPreset* preset = MakePreset("Gate zombie", SpawnType::OnStart);
    // An empty string means that the content is in order; otherwise the text is the error message.
    EXPECT_EQ(preset->CheckContent(), "");
    preset->spawnRadius = -1;
    EXPECT_NE(preset->CheckContent().find("Gate zombie"), std::string::npos);
    // The radius goes back to a legal value first, so the next message can only come from the
    // coefficient.
    preset->spawnRadius = 1;
    preset->sphereColliderRadiusCoefficient = -0.5f;
    EXPECT_NE(preset->CheckContent().find("negative"), std::string::npos);
}

// A preset's overriding data as content gives it: registered records of the
// allowed names, each a content error otherwise.
TEST_F(EnemyPresetTest, ContentGivesOverridingDataOfTheAllowedTypesAndRejectsTheRest) {
    struct Case {
        const char* entries;
        const char* error;  // empty: read
    };
    // The entries are pasted into a JSON array, which is why the first row can hold two records in
    // one string. The armor row expects a different message from the unknown types: its name is
    // recognised but not permitted in this list. The last row has a permitted type with a misspelt
    // field, and the error must quote that field.
    const Case cases[] = {
        {R"({"type": "Character.Components.UnitOverridingData", "fields": {"speed": 42}},
            {"type": "Character.Components.Health.HealthOverridingData", "fields": {"healthCount": 7}})",
         ""},
        {R"({"type": "Character.Components.Nope", "fields": {}})", "unknown record type"},
        {R"({"type": "Level.SpawnAfterDelayReason", "fields": {}})", "unknown record type"},
        {R"({"type": "Character.Components.ArmorOverridingData", "fields": {}})", "not an allowed"},
        {"null", "null overridingData entry"},
        {R"({"type": "Character.Components.UnitOverridingData", "fields": {"sped": 1}})", "sped"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // A name of its own: templates are kept by path once read.
        const std::string name = "preset" + std::to_string(index++);
        TempDir content;
        std::filesystem::create_directories(content / "templates");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadTemplate reads it.
        std::ofstream(content / ("templates/" + name + ".json"))
            << R"({"name": "Gate zombie", "components": [{"type": "Level.EnemyPreset", "fields": {
                  "isSpawnTypeSerialized": true, "spawnType": "None", "enemyTypeKey": {"unitKey": "zombie"},
                  "saveKey": "gate", "overridingData": [)"
            << c.entries << "]}}]}";
        Engine::Resources::SetContentRoot(content.path());
        // Declared outside the try block, so that the code after it runs for a load that succeeds
        // and for one that throws.
        Engine::GameObject* source = nullptr;
        std::string error;
        try {
            source = Engine::Resources::LoadTemplate(name);
        } catch (const Engine::ContentError& e) {
            error = e.what();
        }
        // Put back on both paths, before any expectation can end the test. The spawn further down
        // also needs it, because the zombie's template lies in the normal content and not in the
        // temporary directory.
        Engine::Resources::SetContentRoot(ContentDir());
        if (*c.error != '\0') {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // The message must name the file as well as the problem, so that a content author can
            // find the entry.
            EXPECT_NE(error.find(name + ".json"), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(source, nullptr) << error;
        auto* read = source->GetComponent<EnemyPreset>();
        ASSERT_EQ(read->overridingData.size(), 2u);
        auto* unit = dynamic_cast<Character::Components::UnitOverridingData*>(read->overridingData[0].get());
        ASSERT_NE(unit, nullptr);
        EXPECT_FLOAT_EQ(unit->speed, 42);
        EXPECT_NE(dynamic_cast<Character::Components::Health::HealthOverridingData*>(read->overridingData[1].get()),
                  nullptr);
        // A placed copy holds its own records, which reach its enemy.
        auto* placed = Engine::Instantiate(source)->GetComponent<EnemyPreset>();
        ASSERT_EQ(placed->overridingData.size(), 2u);
        // Different pointers show that the records themselves were copied, so changing a placed
        // preset's record does not alter the template or its other copies.
        EXPECT_NE(placed->overridingData[0].get(), read->overridingData[0].get());
        Units::Enemy* enemy = placed->CreateUnit();
        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(enemy->speed, 42);
    }
}

// ---- the spawn

TEST_F(EnemyPresetTest, TheEnemyGetsTheSkinOverridesMultipliersSaveKeyAndPermanentFlagOnce) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    preset->enemySkinIndex.index = 1;
    preset->isPermanent = true;
    preset->SetDamageMultiplier(2);
    preset->SetHealthMultiplier(3);
    auto data = std::make_shared<Character::Components::UnitOverridingData>();
    data->speed = 42;
    preset->overridingData = {data};
    std::vector<std::string> created;
    Engine::Subscription s = preset->OnEnemyCreated.Subscribe([&](EnemyPreset* from, Units::Enemy* enemy) {
        // A bool prints as 1 or 0, so "p 1" says that the enemy already hung under the preset at
        // the moment the event was raised.
        created.push_back(from->saveKey + " " + std::to_string(enemy->transform()->parent() == from->transform()));
    });
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(created, std::vector<std::string>{"p 1"}) << "under the preset";
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(2, 0, 3));
    // This key follows from skin index 1: the index selects the variant of the unit, not just its
    // look.
    EXPECT_EQ(enemy->KeyForAnalytic(), "zombie_fat");
    EXPECT_FLOAT_EQ(enemy->speed, 42);
    EXPECT_TRUE(enemy->IsInitialized);
    EXPECT_EQ(enemy->EnemyPreset(), preset);
    EXPECT_FLOAT_EQ(enemy->DamageMultiplier, 2);
    EXPECT_FLOAT_EQ(enemy->GetUnitComponent<Units::HealthUnitComponent>()->DefaultHealthCountCoefficient, 3);
    EXPECT_EQ(enemy->SaveKey(), "p");
    EXPECT_TRUE(enemy->IsPermanent);
    EXPECT_TRUE(preset->IsAlive());
    // While an enemy is connected, CreateUnit returns that enemy and raises no second event.
    EXPECT_EQ(preset->CreateUnit(), enemy) << "the connected enemy";
    EXPECT_EQ(created.size(), 1u);

    preset->Despawn();
    EXPECT_EQ(preset->Instance(), nullptr);
    // The enemy is pooled and not destroyed, so its pointer can still be used after the despawn.
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(enemy->gameObject())) << "back in the pool";
    // Despawning clears the instance but not the fact that the preset has spawned, so null comes
    // back here.
    EXPECT_EQ(preset->CreateUnit(), nullptr) << "once per visit";
    EXPECT_EQ(created.size(), 1u);
    preset->KillDebug("debug");  // no enemy: nothing
}

TEST_F(EnemyPresetTest, TheEnemysEventsAreForwardedAndTheEndOfHidingDespawnsIt) {
    // The item stores, as the game has them: the zombie's loot names their keys.
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    std::vector<std::string> heard;
    Engine::Subscription health = preset->OnEnemyHealthCountChanged.Subscribe(
        [&](EnemyPreset*, Units::Enemy*, float factor) { heard.push_back("health " + std::to_string(factor)); });
    Engine::Subscription killed =
        preset->OnEnemyKilled.Subscribe([&](EnemyPreset*, Units::Enemy*, Units::BaseObject* killer) {
            heard.push_back(killer ? "killed" : "killed by none");
        });
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    auto* component = enemy->GetUnitComponent<Units::HealthUnitComponent>();
    // Half of the maximum arrives as the factor 0.5, which std::to_string writes with six
    // decimals.
    component->SetHealth(component->MaxHealth() / 2);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "health 0.500000");
    // No killer is involved when health runs out this way, so the event carries a null killer.
    // Only the last entry is compared, which leaves open whether a health change is heard before
    // the kill.
    component->SetHealth(0);  // the death component turns it into the unit's death
    EXPECT_EQ(heard.back(), "killed by none");
    const std::size_t afterKill = heard.size();
    component->SetHealth(10);
    EXPECT_EQ(heard.size(), afterKill) << "no health changes after the kill";
    EXPECT_EQ(preset->Instance(), enemy) << "the body stays while it hides";
    StepSeconds(1.2);
    // The sample zombie's body carries loot: it hides once looted out (its
    // loot window closed on an empty container).
    auto* loot = enemy->GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    ASSERT_FALSE(loot->BodyLootingObjects().empty());
    auto* object = dynamic_cast<LevelObjects::LootingObject*>(loot->BodyLootingObjects().front());
    // The container must be empty before the window's closing is raised, since the body checks it
    // at that moment and starts hiding only when nothing is left.
    object->Backpack().ClearItems();
    object->OnLootWindowClosed.Raise(*object);
    StepSeconds(6);
    EXPECT_EQ(preset->Instance(), nullptr) << "despawned at the end of hiding";
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(enemy->gameObject()));
}

TEST_F(EnemyPresetTest, ForceSpawnTellsItsListenersAlsoWhenNothingCame) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    std::vector<Units::Enemy*> forced;
    Engine::Subscription s =
        preset->OnForceSpawned.Subscribe([&](EnemyPreset*, Units::Enemy* e) { forced.push_back(e); });
    Units::Enemy* enemy = preset->ForceSpawn();
    ASSERT_NE(enemy, nullptr);
    preset->Despawn();
    EXPECT_EQ(preset->ForceSpawn(), nullptr);
    // The second entry is the null of the refused spawn: the event is raised for both calls, so a
    // listener must be ready for a null enemy.
    EXPECT_EQ(forced, (std::vector<Units::Enemy*>{enemy, nullptr}));
}

TEST_F(EnemyPresetTest, AUnitKeyWithoutATemplateSpendsThePresetWithOneError) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None, "dragon");
    EXPECT_EQ(preset->CreateUnit(), nullptr);
    // A failed attempt counts as the one spawn of the visit. That is what keeps the error from
    // being logged again on the next call.
    EXPECT_TRUE(preset->WasSpawned());
    EXPECT_EQ(CountLogsContaining("dragon"), 1);
    EXPECT_EQ(preset->CreateUnit(), nullptr);
    EXPECT_EQ(CountLogsContaining("dragon"), 1) << "spent: no second try";
}

TEST_F(EnemyPresetTest, PresetsThatMayNotSpawnGiveNone) {
    EnemyPreset* off = MakePreset("off", SpawnType::None);
    // This status also switches the game object off, unlike SetCanSpawn in its name alone; the
    // preset below is switched off directly and refuses as well.
    off->ChangeSpawnStatus(false);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_EQ(off->CreateUnit(), nullptr);
    EnemyPreset* inactive = MakePreset("inactive", SpawnType::None);
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(inactive->CreateUnit(), nullptr);
    // Contrast with the missing template: an inactive preset is refused before the attempt counts,
    // so it keeps its one spawn.
    EXPECT_FALSE(inactive->WasSpawned()) << "not spent";
}

TEST_F(EnemyPresetTest, APooledEnemyInitialisedBeforeIsRespawned) {
    EnemyPreset* first = MakePreset("first", SpawnType::None);
    Units::Enemy* enemy = first->CreateUnit();
    auto* health = enemy->GetUnitComponent<Units::HealthUnitComponent>();
    // Leaves the health well below the maximum, so the full health checked after the reuse must
    // come from the respawn.
    health->SetHealth(10);
    enemy->Kill("k", nullptr, Units::DamageableInfo());
    first->Despawn();
    int respawns = 0;
    Engine::Subscription s = enemy->OnRespawn.Subscribe([&] { ++respawns; });
    // A new preset is needed because the first one is spent. It has the same unit key, so it draws
    // from the same pooled copies.
    EnemyPreset* second = MakePreset("second", SpawnType::None);
    Units::Enemy* reused = second->CreateUnit();
    EXPECT_EQ(reused, enemy) << "taken back from the pool";
    EXPECT_EQ(respawns, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth());
    EXPECT_EQ(reused->SaveKey(), "second");
    EXPECT_EQ(reused->EnemyPreset(), second);
}

TEST_F(EnemyPresetTest, TheUiFlagReachesTheNextSpawnAndALivingEnemy) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    // Set first with no enemy present, then again with a living one; the preset keeps the flag
    // itself and can answer in both situations.
    preset->EnableCharacterUi(false);
    EXPECT_FALSE(preset->IsUnitUiEnabled());
    ASSERT_NE(preset->CreateUnit(), nullptr);
    preset->EnableCharacterUi(true);
    EXPECT_TRUE(preset->IsUnitUiEnabled());
}

// ---- saved state

TEST_F(EnemyPresetTest, SavedRecordsSetUpThePreset) {
    struct Case {
        const char* what;
        bool isEnabled;
        float healthFactor;
        bool isForceSpawned;
        bool canSpawn;
        bool spawnsAtInitialize;
        float spawnedHealthFactor;
    };
    // A health factor of -1 stands for unknown and gives full health. The force-spawned record
    // makes Initialize spawn even though the type is None. The 0 in the disabled row is not
    // compared, as no enemy comes.
    const Case cases[] = {
        {"disabled", false, 1, false, false, false, 0},
        {"damaged", true, 0.25f, false, true, false, 0.25f},
        {"unknown health", true, -1, false, true, false, 1},
        {"force-spawned", true, 0.5f, true, true, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPreset* preset = MakePreset(c.what, SpawnType::None);
        // The two flags stand side by side, first enabled and then whether the looted bubble may
        // still show; swapping them would compile without a warning.
        Level::EnemyObjectSavedData record(c.what, c.isEnabled, true, c.healthFactor);
        record.isForceSpawned = c.isForceSpawned;
        record.position = glm::vec3(1, 0, 1);
        record.isFocusedOnPlayer = true;
        // Called before Initialize, which acts on the force-spawned flag. The null saver means
        // that there is nowhere to write changes back.
        preset->SetupSavedData(&record, nullptr);
        EXPECT_EQ(preset->CanSpawn(), c.canSpawn);
        preset->Initialize();
        EXPECT_EQ(preset->Instance() != nullptr, c.spawnsAtInitialize);
        // For the force-spawned row this returns the enemy that Initialize already made; the other
        // enabled rows spawn only now.
        Units::Enemy* enemy = preset->CreateUnit();
        EXPECT_EQ(enemy != nullptr, c.canSpawn);
        if (enemy != nullptr) {
            EXPECT_NEAR(enemy->GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealthFactor(),
                        c.spawnedHealthFactor, 1e-3f);
        }
    }
    EnemyPreset* preset = MakePreset("default", SpawnType::None);
    const auto defaults = preset->GetDefaultData();
    EXPECT_EQ(defaults->key, "default");
    EXPECT_TRUE(defaults->isEnabled);
    EXPECT_FLOAT_EQ(defaults->healthFactor, 1);
    EXPECT_TRUE(defaults->canShowLootedBubbleText);
    EXPECT_EQ(preset->SavedObjectType(), Level::SavedObjectType::Enemy);
}

TEST_F(EnemyPresetTest, AMovedAndFocusedRecordReachesTheSaveStateComponentWhoseChangesAreForwarded) {
    // The sample zombie with a save-state component that saves.
    Engine::GameObject* source = Engine::Resources::LoadTemplate("units/Zombie");
    auto* added = source->AddComponent<Units::SaveStateEnemyComponent>();
    added->shouldSave = true;
    // The component goes onto the template object and into the enemy's own list before the first
    // spawn, so the spawned copy has it in both places.
    source->GetComponent<Units::Enemy>()->unitComponents.emplace_back(added);
    EnemyPreset* preset = MakePreset("moved", SpawnType::None);
    Level::EnemyObjectSavedData record("moved", true, true, 1);
    // Differs from the preset's own place (2, 0, 3), so the enemy's position tells which of the
    // two was used.
    record.position = glm::vec3(-4, 0, 6);
    record.isFocusedOnPlayer = true;
    preset->SetupSavedData(&record, nullptr);
    std::vector<std::string> heard;
    Engine::Subscription moved = preset->OnPositionToSaveChanged.Subscribe(
        [&](EnemyPreset*, Units::Enemy*, glm::vec3 at) { heard.push_back("at " + std::to_string(at.x)); });
    Engine::Subscription focused = preset->OnPlayerFocused.Subscribe(
        [&](EnemyPreset*, Units::Enemy*, bool isFocused) { heard.push_back(isFocused ? "focused" : "unfocused"); });
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(-4, 0, 6)) << "where it was saved";
    auto* saveState = enemy->GetUnitComponent<Units::SaveStateEnemyComponent>();
    ASSERT_NE(saveState, nullptr);
    saveState->SetFocusOnPlayer(false);
    // The whole list is compared: restoring the saved focus during the spawn must not be reported
    // as a change, although the listener was already there.
    EXPECT_EQ(heard, std::vector<std::string>{"unfocused"});
    StepSeconds(11);  // the component reports its position every 10 s
    ASSERT_FALSE(heard.empty());
    // A search from the back limited to position 0 is a test for the prefix, so only the kind of
    // event matters and not the coordinate.
    EXPECT_EQ(heard.back().rfind("at ", 0), 0u);
}

// ---- overriding data

TEST_F(EnemyPresetTest, OverridingDataOfATypeAlreadyPresentReplacesItInPlace) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    auto unit = std::make_shared<Character::Components::UnitOverridingData>();
    unit->speed = 1;
    auto health = std::make_shared<Character::Components::Health::HealthOverridingData>();
    preset->AddOverridingData(unit);
    preset->AddOverridingData(health);
    auto newer = std::make_shared<Character::Components::UnitOverridingData>();
    newer->speed = 9;
    // The call merges by type and does not replace the list: unit and health become newer and
    // health, with the order kept.
    preset->SetOverridingData({newer});
    ASSERT_EQ(preset->OverridingData().size(), 2u) << "the same length";
    EXPECT_EQ(preset->OverridingData()[0], newer) << "in the older one's place";
    EXPECT_EQ(preset->OverridingData()[1], health);
}

TEST_F(EnemyPresetTest, LevelOverridingDataOfTheRemotelyIgnoredTypesKeepsTheCurrentValues) {
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.ignore_level_overridings_remote_info =
            R"({"ignoreOverridingDatas":[{"type":"Character.Components.UnitOverridingData","data":{}}]})";
    });
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    auto unit = std::make_shared<Character::Components::UnitOverridingData>();
    unit->speed = 5;
    auto health = std::make_shared<Character::Components::Health::HealthOverridingData>();
    health->healthCount = 40;
    // The list shares these records with the local pointers, so a change made by the preset can be
    // read through unit and health below.
    preset->overridingData = {unit, health};
    preset->IgnoreLevelOverridingData();
    // The record stays in the list and its field is set to -1, the value that means no override.
    EXPECT_FLOAT_EQ(unit->speed, -1) << "ignored: keeps the unit's own value";
    EXPECT_FLOAT_EQ(health->healthCount, 40) << "not listed";
}

// ---- lifetime

TEST_F(EnemyPresetTest, APresetDestroyedWhileRegisteredOrWithItsEnemyAliveLeavesNothingBehind) {
    // At x = 900 it is far outside the view, which ends at 20, so it does not spawn and is still
    // registered when it is destroyed.
    EnemyPreset* waiting = MakePreset("waiting", SpawnType::AutoOcclusion, "zombie", glm::vec3(900, 0, 0));
    waiting->shouldSpawnOnNewLogicForce = true;
    waiting->Initialize();
    ASSERT_TRUE(field->IsRegistered(waiting));
    StepFrames(2);
    Engine::DestroyImmediate(waiting->gameObject());
    EXPECT_EQ(field->RegisteredCount(), 0);
    // Lets the field run on after the removal, so a leftover reference to the preset would be used
    // here.
    StepFrames(3);

    EnemyPreset* spawner = MakePreset("spawner", SpawnType::None);
    Units::Enemy* enemy = spawner->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    // The enemy leaves the preset before the preset goes, and is killed
    // after: no handler of the preset is called.
    enemy->transform()->SetParent(nullptr, true);
    Engine::DestroyImmediate(spawner->gameObject());
    enemy->Kill("k", nullptr, Units::DamageableInfo());
    // Long enough for the body to finish hiding, the moment at which a living preset would despawn
    // it.
    StepSeconds(6);
}

// The listener runs in the middle of CreateUnit, and the enemy, being a child of the preset, goes
// with it. CreateUnit must not touch its own members after the event, and its result is not read
// here.
TEST_F(EnemyPresetTest, AListenerThatDestroysThePresetInOnEnemyCreatedEndsTheSpawn) {
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    Engine::Subscription s = preset->OnEnemyCreated.Subscribe(
        [&](EnemyPreset* p, Units::Enemy*) { Engine::DestroyImmediate(p->gameObject()); });
    preset->CreateUnit();
    StepFrames(2);
}

// ---- the loot body's links

// The sample zombie's body carries loot and a looted bubble. A killed
// enemy's body is lootable after its delay; closing its loot window shows
// the bubble (once) and, with the container emptied, loots it out.
struct LootedBody {
    static Behaviour::LootBodyUnitComponent* Of(Units::Enemy* enemy) {
        return enemy->GetUnitComponent<Behaviour::LootBodyUnitComponent>();
    }
    static LevelObjects::LootingObject* Chest(Behaviour::LootBodyUnitComponent* loot) {
        return loot->BodyLootingObjects().empty()
                   ? nullptr
                   : dynamic_cast<LevelObjects::LootingObject*>(loot->BodyLootingObjects().front());
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on. The macro needs
    // a function returning void, so the result cannot be passed back from here.
    static void CloseWindow(Behaviour::LootBodyUnitComponent* loot, bool takeAll) {
        LevelObjects::LootingObject* chest = Chest(loot);
        ASSERT_NE(chest, nullptr);
        if (takeAll) chest->Backpack().ClearItems();
        chest->OnLootWindowClosed.Raise(*chest);
    }
};

TEST_F(EnemyPresetTest, TheRestoredBubbleFlagReachesTheNewUnitsLootBody) {
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    struct Case {
        const char* what;
        std::optional<bool> saved;
        bool canShow;
    };
    // The missing value is a case of its own: without a record the bubble may show, just as with a
    // record that says true.
    const Case cases[] = {
        {"no record", std::nullopt, true},
        {"may still show", true, true},
        {"shown before", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPreset* preset = MakePreset(c.what, SpawnType::None);
        // Tests whether a value is present, not what it is: the "shown before" row holds false and
        // must still set up its record.
        if (c.saved) {
            Level::EnemyObjectSavedData record(c.what, true, *c.saved, 1);
            preset->SetupSavedData(&record, nullptr);
        }
        std::vector<bool> shown;
        Engine::Subscription s = preset->OnLootedBubbleShown.Subscribe(
            [&](EnemyPreset*, Units::Enemy*, bool canShowNext) { shown.push_back(canShowNext); });
        Units::Enemy* enemy = preset->CreateUnit();
        ASSERT_NE(enemy, nullptr);
        Behaviour::LootBodyUnitComponent* loot = LootedBody::Of(enemy);
        ASSERT_NE(loot, nullptr);
        EXPECT_EQ(loot->CanShowBubbleText(), c.canShow);
        enemy->Kill("k", nullptr, Units::DamageableInfo());
        StepSeconds(1.2);
        LootedBody::CloseWindow(loot, false);
        EXPECT_EQ(shown, c.canShow ? std::vector<bool>{false} : std::vector<bool>{})
            << "the bubble shows only when it still may, and then tells it may not again";
        // After showing, the preset's flag is false even if it had no record. In the last row
        // nothing is shown and the saved false simply stays.
        EXPECT_EQ(preset->CanShowLootedBubbleText(), c.canShow ? std::optional<bool>(false) : c.saved);
    }
}

TEST_F(EnemyPresetTest, LootAllIsForwardedOnceAndTheBodysEventsEndWithTheDespawn) {
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    EnemyPreset* preset = MakePreset("p", SpawnType::None);
    std::vector<std::string> heard;
    Engine::Subscription all = preset->OnLootAll.Subscribe([&](EnemyPreset* p, Units::Enemy* e) {
        // Compares the arguments inside the listener, while the enemy is still connected; Instance
        // is null once the body has been despawned.
        heard.push_back(p == preset && e == preset->Instance() ? "all" : "all, wrong arguments");
    });
    Engine::Subscription bubble =
        preset->OnLootedBubbleShown.Subscribe([&](EnemyPreset*, Units::Enemy*, bool) { heard.push_back("bubble"); });
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    Behaviour::LootBodyUnitComponent* loot = LootedBody::Of(enemy);
    enemy->Kill("k", nullptr, Units::DamageableInfo());
    StepSeconds(1.2);
    // The body's events come after the kill: they are still forwarded.
    LootedBody::CloseWindow(loot, true);
    // One closing of the window causes both, and the bubble comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"bubble", "all"}));
    loot->TestLootAll();
    EXPECT_EQ(heard.size(), 2u) << "loot-all is forwarded once";
    StepSeconds(6);
    ASSERT_EQ(preset->Instance(), nullptr) << "despawned at the end of hiding";
    // The pooled copy's component lives on: nothing reaches the preset.
    loot->TestLootAll();
    // Raised directly on the pooled component, so the bubble path is tested without another kill
    // or another window.
    loot->OnTextBubblesShown.Raise(*loot, false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EnemyPresetTest, APresetGoneBeforeItsBodyIsLootedOrDuringTheBubbleHearsNothingMore) {
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    struct Case {
        const char* what;
        bool destroyInBubble;
    };
    const Case cases[] = {{"destroyed before the looting", false}, {"destroyed by a bubble listener", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPreset* preset = MakePreset(c.what, SpawnType::None);
        int heard = 0;
        Engine::Subscription all = preset->OnLootAll.Subscribe([&](EnemyPreset*, Units::Enemy*) { ++heard; });
        Engine::Subscription bubble = preset->OnLootedBubbleShown.Subscribe([&](EnemyPreset* p, Units::Enemy*, bool) {
            ++heard;
            // Destroys the preset between the two events of one closing. The bubble has been
            // counted, and the loot-all that follows must not arrive, which gives 1; with the
            // preset destroyed earlier the count is 0.
            if (c.destroyInBubble) Engine::DestroyImmediate(p->gameObject());
        });
        Units::Enemy* enemy = preset->CreateUnit();
        ASSERT_NE(enemy, nullptr);
        // The body leaves the preset, so it outlives it.
        enemy->transform()->SetParent(nullptr, true);
        Behaviour::LootBodyUnitComponent* loot = LootedBody::Of(enemy);
        enemy->Kill("k", nullptr, Units::DamageableInfo());
        StepSeconds(1.2);
        // Done after the kill and the delay, so the body is already lootable and only the preset
        // is missing when the window closes.
        if (!c.destroyInBubble) Engine::DestroyImmediate(preset->gameObject());
        LootedBody::CloseWindow(loot, true);
        EXPECT_EQ(heard, c.destroyInBubble ? 1 : 0);
        StepSeconds(6);
    }
}

// With a running level: the preset writes the bubble flag into its record
// through the saver it was set up with, and writes nothing once that saver
// is gone.
class EnemyPresetSavedBubbleTest : public LevelRuntimeTest {};

TEST_F(EnemyPresetSavedBubbleTest, TheShownBubbleIsWrittenIntoThePresetsRecord) {
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    Start();
    // Built by hand, since this fixture does not derive from the one that has MakePreset.
    auto* preset = Engine::GameObject::Create("bubble_preset")->AddComponent<EnemyPreset>();
    preset->spawnType = SpawnType::None;
    preset->enemyTypeKey.unitKey = "zombie";
    preset->saveKey = "bubble_preset";
    Level::EnemyObjectSavedData record("bubble_preset", true, true, 1);
    // Passing the running level's saver is the difference from the tests above, where it is null.
    preset->SetupSavedData(&record, &Saver());
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    Behaviour::LootBodyUnitComponent* loot = LootedBody::Of(enemy);
    enemy->Kill("k", nullptr, Units::DamageableInfo());
    StepSeconds(1.2);
    LootedBody::CloseWindow(loot, false);
    // Read back through the saver and not from the local record, to show that the change was
    // written there.
    const auto saved = Saver().GetSaveData<Level::EnemyObjectSavedData>(*preset);
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->canShowLootedBubbleText);
    EXPECT_TRUE(saved->isEnabled) << "the rest of the record is the preset's default";

    // The level and its saver go; a bubble shown afterwards is kept by the
    // preset alone.
    enemy->transform()->SetParent(nullptr, true);
    Engine::DestroyImmediate(level->gameObject());
    // Raises true because the flag is false by now; the same value again would not show whether
    // the preset had taken it.
    loot->OnTextBubblesShown.Raise(*loot, true);
    EXPECT_EQ(preset->CanShowLootedBubbleText(), std::optional<bool>(true));
    Engine::DestroyImmediate(preset->gameObject());
}

}  // namespace
}  // namespace Testing

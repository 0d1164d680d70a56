// The enemy preset's spawn protocol: once, from the pool, skin and
// overrides first, respawn for a pooled enemy already initialised.
#include "level/enemy_preset.hpp"

#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/unit_overriding_data.hpp"

namespace Testing {
namespace {

class EnemyPresetTest : public PlatformTest {
public:
    Level::EnemyPreset* MakePreset(const std::string& name, int skin = -1) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(glm::vec3(2, 0, 3));
        auto* preset = go->AddComponent<Level::EnemyPreset>();
        preset->enemyTemplate = Engine::Resources::LoadTemplate("units/Zombie")->GetComponent<Units::Enemy>();
        preset->skinIndex.index = skin;
        preset->saveKey = name;
        preset->damageMultiplier = 2;
        preset->isPermanent = true;
        return preset;
    }
};

TEST_F(EnemyPresetTest, CreateUnitSpawnsOnceWithTheSkinOverridesAndSettings) {
    Level::EnemyPreset* preset = MakePreset("p", 1);
    auto data = std::make_shared<Character::Components::UnitOverridingData>();
    data->speed = 42;
    preset->overridingData = {data};
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(2, 0, 3));
    EXPECT_EQ(enemy->KeyForAnalytic(), "zombie_fat");
    EXPECT_FLOAT_EQ(enemy->speed, 42);
    EXPECT_TRUE(enemy->IsInitialized);
    EXPECT_EQ(enemy->EnemyPreset(), preset);
    EXPECT_FLOAT_EQ(enemy->DamageMultiplier, 2);
    EXPECT_EQ(enemy->SaveKey(), "p");
    EXPECT_TRUE(enemy->IsPermanent);
    EXPECT_TRUE(preset->IsAlive());
    EXPECT_EQ(preset->CreateUnit(), enemy) << "the existing enemy";

    Engine::DestroyImmediate(enemy->gameObject());
    EXPECT_FALSE(preset->IsAlive());
    EXPECT_EQ(preset->CreateUnit(), nullptr) << "spawned once already";
    preset->KillDebug("debug");  // no enemy: nothing
}

TEST_F(EnemyPresetTest, PresetsThatMayNotSpawnGiveNone) {
    Level::EnemyPreset* off = MakePreset("off");
    off->canSpawn = false;
    EXPECT_EQ(off->CreateUnit(), nullptr);
    Level::EnemyPreset* inactive = MakePreset("inactive");
    inactive->SetEnabled(false);
    EXPECT_EQ(inactive->CreateUnit(), nullptr);
}

TEST_F(EnemyPresetTest, OnlyAnOnStartPresetSpawnsWhenItStarts) {
    struct Case {
        Level::SpawnType type;
        bool spawns;
    };
    for (const Case c : {Case{Level::SpawnType::OnStart, true}, Case{Level::SpawnType::AutoOcclusion, false},
                         Case{Level::SpawnType::ManualOcclusion, false}, Case{Level::SpawnType::None, false}}) {
        Level::EnemyPreset* preset = MakePreset("p");
        preset->spawnType = c.type;
        Engine::FrameDriver::Step(1.0f / 60);
        EXPECT_EQ(preset->SpawnedEnemy() != nullptr, c.spawns) << static_cast<int>(c.type);
    }
}

TEST_F(EnemyPresetTest, KillDebugKillsWithTheNameAndAnEmptyRecord) {
    Level::EnemyPreset* preset = MakePreset("p");
    Units::Enemy* enemy = preset->CreateUnit();
    std::string seenDamage;
    Units::BaseObject* seenBy = enemy;
    Engine::Subscription s = enemy->OnUnitKilled.Subscribe([&](Units::BaseObject* killed, Units::BaseObject* by) {
        seenBy = by;
        seenDamage = std::to_string(killed->KillDamageableInfo.damage);
    });
    preset->KillDebug("debug");
    EXPECT_EQ(seenBy, nullptr);
    EXPECT_EQ(seenDamage, "0");
}

TEST_F(EnemyPresetTest, APooledEnemyAlreadyInitialisedIsRespawned) {
    Level::EnemyPreset* first = MakePreset("first");
    Units::Enemy* enemy = first->CreateUnit();
    auto* health = enemy->GetUnitComponent<Units::HealthUnitComponent>();
    health->SetHealth(10);
    enemy->Kill("k", nullptr, Units::DamageableInfo());
    Engine::ObjectPool::Despawn(enemy->gameObject());
    int respawns = 0;
    Engine::Subscription s = enemy->OnRespawn.Subscribe([&] { ++respawns; });
    Level::EnemyPreset* second = MakePreset("second");
    Units::Enemy* reused = second->CreateUnit();
    EXPECT_EQ(reused, enemy) << "taken back from the pool";
    EXPECT_EQ(respawns, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->MaxHealth());
    EXPECT_EQ(reused->SaveKey(), "second");
}

}  // namespace
}  // namespace Testing

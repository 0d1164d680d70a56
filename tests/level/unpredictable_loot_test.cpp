// A crate's surprise: on the first completed interaction the preset's enemy
// bursts out in place of the crate opening, held still until its delay is
// over (the player may not attack meanwhile), and the next completed
// interaction opens the crate. A preset that cannot spawn lets it open at
// once; several surprises act together; the delays wait while the game is
// paused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/unpredictable_loot_component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/characters_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace {

using LevelObjects::LootingObject;
using LevelObjects::UnpredictableLootComponent;

// Builds a crate with any number of surprises and completes interactions on it by calling its
// callback directly. Each test adds its surprises first and then initializes the crate, which
// binds them to it. The results are read from the opening counter, the presets' spawned enemies,
// and the CanMove and CanAttack flags that the delayed calls switch back.
class UnpredictableLootTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        delayedCalls = std::make_unique<Core::PausedDelayedCallsManager>();
        delayedCalls->Initialize();
        crate = Engine::GameObject::Create("crate")->AddComponent<LootingObject>();
        crate->saveKey = "crate";
        crate->storedItems = {Inventory::ItemData("collectable_wood", 2, Inventory::BackpackItemType::None, false, "")};
        // The handler counts openings, so a test can tell an interaction used up by a surprise
        // from one that opened the crate.
        opened_ = crate->OnLootOpened.Subscribe([this](LevelObjects::ILootingObject&) { ++openings; });
        player = Engine::GameObject::Create("player")->AddComponent<Units::MainCharacter>();
        characters.SetMainCharacter(player);
    }
    void TearDown() override {
        // The order matters: the subscription goes first, the delayed calls are disposed while the
        // platform is still up, and the base teardown comes last.
        opened_ = {};
        delayedCalls->Dispose();
        delayedCalls.reset();
        PlatformTest::TearDown();
    }
    // Adds one surprise with a preset of its own. The enemy is due to move after 1 second and the
    // player to attack after 2, and the tests pick their steps around these two times.
    UnpredictableLootComponent& AddSurprise(Level::SpawnType spawnType = Level::SpawnType::None) {
        auto* preset = Engine::GameObject::Create("preset")->AddComponent<Level::EnemyPreset>();
        preset->spawnType = spawnType;
        preset->enemyTypeKey.unitKey = "zombie";
        // The key uses the list's size before this surprise is added, so the first is preset_0 and
        // the second preset_1.
        preset->saveKey = "preset_" + std::to_string(crate->unpredictableLootComponents.size());
        auto* surprise = crate->gameObject()->AddComponent<UnpredictableLootComponent>();
        surprise->enemyPreset = preset;
        surprise->closeDelay = 0.5f;
        surprise->attackDelay = 1.0f;
        surprise->shouldUsePlayerAttackDelay = true;
        surprise->playerAttackDelay = 2.0f;
        // Both arguments are plain pointers to objects the fixture owns, so the fixture has to
        // keep them alive while delays are pending.
        surprise->Construct(&characters, delayedCalls.get());
        crate->unpredictableLootComponents.emplace_back(surprise);
        return *surprise;
    }
    void Complete() { crate->GetInteractionComponentInfo().onComplete(nullptr, true); }
    // Null when the surprise has no preset or the preset has not spawned, so tests can check for
    // the absence of an enemy too.
    static Units::Enemy* EnemyOf(const UnpredictableLootComponent& surprise) {
        return surprise.enemyPreset ? surprise.enemyPreset->Instance() : nullptr;
    }

    std::unique_ptr<Core::PausedDelayedCallsManager> delayedCalls;
    Units::CharactersManager characters;
    Units::MainCharacter* player = nullptr;
    LootingObject* crate = nullptr;
    int openings = 0;

private:
    Engine::Subscription opened_;
};

TEST_F(UnpredictableLootTest, TheEnemyComesOutFirstAndTheNextInteractionOpens) {
    UnpredictableLootComponent& surprise = AddSurprise();
    crate->Initialize(nullptr);
    ASSERT_TRUE(surprise.CanBePerformed());
    Complete();
    EXPECT_EQ(openings, 0) << "the surprise acts in place of the opening";
    Units::Enemy* enemy = EnemyOf(surprise);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->CanMove);
    EXPECT_FALSE(player->CanAttack);
    EXPECT_FALSE(surprise.CanBePerformed());

    // 1.2 seconds lies past the enemy's delay of 1 and short of the player's 2, so the two
    // releases are seen apart. The next step brings the total to 2.2.
    StepSeconds(1.2);
    EXPECT_TRUE(enemy->CanMove);
    EXPECT_FALSE(player->CanAttack);
    StepSeconds(1.0);
    EXPECT_TRUE(player->CanAttack);

    Complete();
    EXPECT_EQ(openings, 1);
}

TEST_F(UnpredictableLootTest, APresetThatCannotSpawnLetsTheCrateOpen) {
    UnpredictableLootComponent& surprise = AddSurprise();
    surprise.enemyPreset->SetCanSpawn(false);
    crate->Initialize(nullptr);
    EXPECT_FALSE(surprise.CanBePerformed());
    Complete();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(EnemyOf(surprise), nullptr);
}

TEST_F(UnpredictableLootTest, ACrateNotSetUpHasNoSurprise) {
    // The crate is deliberately not initialized here, so the surprise has a preset and its
    // services but no crate.
    UnpredictableLootComponent& surprise = AddSurprise();
    EXPECT_FALSE(surprise.CanBePerformed()) << "bound to no looting object yet";
}

TEST_F(UnpredictableLootTest, TwoSurprisesActTogether) {
    UnpredictableLootComponent& first = AddSurprise();
    UnpredictableLootComponent& second = AddSurprise();
    crate->Initialize(nullptr);
    Complete();
    EXPECT_NE(EnemyOf(first), nullptr);
    EXPECT_NE(EnemyOf(second), nullptr);
    // Each preset spawns its own enemy, and one completed interaction sets off both.
    EXPECT_NE(EnemyOf(first), EnemyOf(second));
    EXPECT_EQ(openings, 0);
    Complete();
    EXPECT_EQ(openings, 1);
}

TEST_F(UnpredictableLootTest, TheDelaysWaitWhileTheGameIsPaused) {
    UnpredictableLootComponent& surprise = AddSurprise();
    crate->Initialize(nullptr);
    Complete();
    Units::Enemy* enemy = EnemyOf(surprise);
    ASSERT_NE(enemy, nullptr);
    int lock = 0;
    // The local's address serves as the lock's identity, so the unlock below must pass the same
    // pointer.
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // Three seconds is longer than every delay, so the flags stay false only if paused time is not
    // counted.
    StepSeconds(3.0);
    EXPECT_FALSE(enemy->CanMove);
    EXPECT_FALSE(player->CanAttack);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    // No time passed before the lock, so the full 2 seconds are still to run, and 2.2 covers them.
    StepSeconds(2.2);
    EXPECT_TRUE(enemy->CanMove);
    EXPECT_TRUE(player->CanAttack);
}

TEST_F(UnpredictableLootTest, AnEnemyDestroyedDuringItsDelayDropsItsStep) {
    UnpredictableLootComponent& surprise = AddSurprise();
    crate->Initialize(nullptr);
    Complete();
    Units::Enemy* enemy = EnemyOf(surprise);
    ASSERT_NE(enemy, nullptr);
    // Enemy and crate both vanish while the delays are pending. The remaining steps must cope with
    // that, and the player's own release must still arrive.
    Engine::DestroyImmediate(enemy->gameObject());
    Engine::DestroyImmediate(crate->gameObject());
    StepSeconds(2.5);
    EXPECT_TRUE(player->CanAttack);
}

}  // namespace

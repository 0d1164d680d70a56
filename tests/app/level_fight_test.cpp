// A fight in the sample level shop_01 as the game's own start-up makes it:
// its zombies notice the player from any side within their aim radius and
// walk up, their claws and axes hurt it, the player's bat kills them into
// ragdolls, and a zombie's blow can kill the player.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/sample_level_test.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_model.hpp"
#include "windows/death_windows.hpp"

namespace {

class LevelFightTest : public Testing::SampleLevelTest {
protected:
    // The level's zombie of that template name, with every other zombie
    // switched off so that it fights alone, moved to the middle of the back
    // room (4.5 m from its walls) and facing north.
    Units::Enemy* Alone(const std::string& templateName) {
        Units::Enemy* chosen = nullptr;
        for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>()) {
            if (chosen == nullptr && enemy->gameObject()->name() == templateName + "(Clone)")
                chosen = enemy;
            else
                enemy->gameObject()->SetActive(false);
        }
        if (chosen != nullptr) {
            const glm::vec3 middle(0.0f, 0.0f, -10.5f);
            const glm::quat north(1.0f, 0.0f, 0.0f, 0.0f);
            chosen->MainRigidbody()->SetPosition(middle);
            chosen->MainRigidbody()->SetRotation(north);
            chosen->transform()->SetPositionAndRotation(middle, north);
        }
        return chosen;
    }
    // The player stood `distance` from the zombie, in the zombie's frame
    // (0 degrees in front of it, 180 behind it).
    void PlacePlayer(Units::Enemy& zombie, float degrees, float distance) {
        const float radians = glm::radians(degrees);
        const Engine::Transform* at = zombie.transform();
        const glm::vec3 offset = (at->forward() * std::cos(radians) + at->right() * std::sin(radians)) * distance;
        player->MainRigidbody()->SetPosition(zombie.Position() + offset);
        player->transform()->SetPosition(zombie.Position() + offset);
    }
    static float Health(Units::BaseObject& unit) {
        return unit.GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealth();
    }
};

// Both kinds of shop_01's zombies see all around within their aim radius:
// the player in front, beside or behind one, near or at the edge, is its
// target within a few frames, and it walks up to it. They see as far as
// the player's bat aims: a zombie the player aims at (at 4.9 m, inside the
// room) notices it, rather than standing idle while the camera turns to it.
TEST_F(LevelFightTest, AZombieNoticesThePlayerOnEverySideAndWalksUp) {
    struct Case {
        const char* zombie;
        float degrees;
        float distance;
    };
    const Case cases[] = {
        {"ZombieWithClaws", 0, 1.2f},   {"ZombieWithClaws", 90, 1.2f}, {"ZombieWithClaws", 180, 1.2f},
        {"ZombieWithClaws", 180, 3.5f}, {"ZombieWithAxe", 0, 1.2f},    {"ZombieWithAxe", 90, 1.2f},
        {"ZombieWithAxe", 180, 1.2f},   {"ZombieWithAxe", 120, 4.5f},  {"ZombieWithClaws", 90, 4.9f},
        {"ZombieWithClaws", 270, 4.9f}, {"ZombieWithAxe", 45, 4.9f},   {"ZombieWithAxe", 270, 4.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zombie) + " at " + std::to_string(c.degrees) + " degrees, " +
                     std::to_string(c.distance) + " m");
        if (&c != &cases[0]) Restart();
        Units::Enemy* zombie = Alone(c.zombie);
        ASSERT_NE(zombie, nullptr);
        ASSERT_NE(zombie->CurrentWeapon(), nullptr);
        ASSERT_NE(player->CurrentWeapon(), nullptr);
        EXPECT_GE(zombie->CurrentWeapon()->AimRadius(), player->CurrentWeapon()->AimRadius())
            << "it sees as far as the player aims";
        PlacePlayer(*zombie, c.degrees, c.distance);
        StepFrames(5);
        EXPECT_EQ(zombie->TargetUnit(), player);
        const float before = glm::distance(zombie->Position(), player->Position());
        StepFrames(60);
        if (c.distance > 2.0f) {
            EXPECT_LT(glm::distance(zombie->Position(), player->Position()), before - 0.5f) << "it walks up";
        }
    }
}

// The player sees all around too: a zombie within its bat's aim radius,
// in front of it, beside it or behind it, is its aim target.
TEST_F(LevelFightTest, ThePlayerAimsAtAZombieOnEverySide) {
    for (const float degrees : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(std::to_string(degrees) + " degrees from the player's forward");
        if (degrees != 0.0f) Restart();
        Units::Enemy* zombie = Alone("ZombieWithClaws");
        ASSERT_NE(zombie, nullptr);
        // The zombie at 3 m from the player, the player facing the other way
        // for 180 degrees.
        PlacePlayer(*zombie, 0, 3.0f);
        const glm::vec3 toZombie = glm::normalize(zombie->Position() - player->Position());
        const float radians = glm::radians(degrees);
        const glm::vec3 facing(toZombie.x * std::cos(radians) - toZombie.z * std::sin(radians), 0.0f,
                               toZombie.x * std::sin(radians) + toZombie.z * std::cos(radians));
        const glm::quat rotation = glm::quatLookAtLH(facing, glm::vec3(0, 1, 0));
        player->MainRigidbody()->SetRotation(rotation);
        player->Transform()->SetRotation(rotation);
        StepFrames(3);
        EXPECT_EQ(player->NearestUnitToAim(), zombie);
    }
}

// The player stands beside a zombie of each kind with the bat it starts
// the level with: the bat kills the zombie, killed by the player, into its
// ragdoll, and the player is left standing.
TEST_F(LevelFightTest, ThePlayersBatKillsAZombieIntoARagdoll) {
    for (const std::string kind : {"ZombieWithClaws", "ZombieWithAxe"}) {
        SCOPED_TRACE(kind);
        if (kind != "ZombieWithClaws") Restart();
        ASSERT_NE(player->CurrentWeapon(), nullptr);
        EXPECT_EQ(player->CurrentWeapon()->WeaponKey(), "weapon_bat");
        Units::Enemy* zombie = Alone(kind);
        ASSERT_NE(zombie, nullptr);
        ASSERT_NE(zombie->CurrentWeapon(), nullptr) << "the zombie fights with a weapon of its own";
        Units::BaseObject* killer = nullptr;
        auto killed = zombie->OnUnitKilled.Subscribe([&](Units::BaseObject*, Units::BaseObject* by) { killer = by; });
        PlacePlayer(*zombie, 90, 1.3f);
        for (int i = 0; i < 60 * 20 && zombie->IsAlive; ++i) StepFrames(1);
        EXPECT_FALSE(zombie->IsAlive);
        EXPECT_EQ(killer, player);
        EXPECT_TRUE(player->IsAlive);
        StepFrames(10);
        ASSERT_TRUE(zombie->unitModel && zombie->unitModel->ragdoll);
        EXPECT_TRUE(zombie->unitModel->ragdoll->IsRagdollEnabled());
    }
}

// After the bat kills a zombie the player aims at the next one, at the
// edge of its aim (one that stands where it is), and the camera turns to
// it: it glides, and the player stays in the middle of the view, above the
// HUD's panel along the bottom, not in a corner.
TEST_F(LevelFightTest, AfterAKillTheViewKeepsThePlayerInItsMiddle) {
    Units::Enemy* first = Alone("ZombieWithClaws");
    ASSERT_NE(first, nullptr);
    Units::Enemy* next = nullptr;
    for (Units::Enemy* enemy : Engine::FindObjectsByType<Units::Enemy>(true))
        if (enemy != first && enemy->gameObject()->name() == "ZombieWithAxe(Clone)") next = enemy;
    ASSERT_NE(next, nullptr);
    PlacePlayer(*first, 90, 1.3f);
    // The next zombie 4.9 m south-east of the player, in the back room.
    const glm::vec3 at = player->Position() + glm::normalize(glm::vec3(1, 0, -1)) * 4.9f;
    next->gameObject()->SetActive(true);
    next->speed = 0;
    next->MainRigidbody()->SetPosition(at);
    next->transform()->SetPosition(at);
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto inView = [&] { return camera->WorldToViewportPoint(player->Position()); };
    for (int i = 0; i < 60 * 20 && first->IsAlive; ++i) StepFrames(1);
    ASSERT_FALSE(first->IsAlive);
    glm::vec3 last = inView();
    float mostInAFrame = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        StepFrames(1);
        const glm::vec3 now = inView();
        SCOPED_TRACE("frame " + std::to_string(frame) + " after the kill");
        EXPECT_TRUE(now.x > 0.25f && now.x < 0.75f && now.y > 0.3f && now.y < 0.8f)
            << "the player at (" << now.x << ", " << now.y << ") of the view";
        mostInAFrame = std::max(mostInAFrame, glm::length(glm::vec2(now - last)));
        last = now;
        if (HasFailure()) break;
    }
    EXPECT_LT(mostInAFrame, 0.02f) << "the view glides";
}

// A zombie's blow (claws or axe) that takes the player's last health kills
// the player, and the level runs its death: the player's death is raised
// once.
TEST_F(LevelFightTest, AZombieCanKillThePlayerAndTheLevelRunsItsDeath) {
    for (const std::string kind : {"ZombieWithClaws", "ZombieWithAxe"}) {
        SCOPED_TRACE(kind);
        if (kind != "ZombieWithClaws") Restart();
        Units::Enemy* zombie = Alone(kind);
        ASSERT_NE(zombie, nullptr);
        int deaths = 0;
        auto died = level->OnPlayerDeath().Subscribe([&](glm::vec3) { ++deaths; });
        player->GetUnitComponent<Units::HealthUnitComponent>()->SetCurrentHealth(5);
        PlacePlayer(*zombie, 0, 1.0f);
        for (int i = 0; i < 60 * 10 && player->IsAlive; ++i) StepFrames(1);
        EXPECT_FALSE(player->IsAlive);
        EXPECT_LE(Health(*player), 0.0f);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(zombie->IsAlive);
        // The death analytics read the dead player: where it fell, and the
        // killer its death component keeps.
        const Persistence::IAnalyticCharacter* analytics = level->AnalyticCharacter();
        ASSERT_NE(analytics, nullptr);
        EXPECT_EQ(analytics->Position(), player->Position());
        const std::string& killedBy = player->GetUnitComponent<Units::DeathUnitComponent>()->KilledBy();
        EXPECT_FALSE(killedBy.empty());
        EXPECT_EQ(analytics->KillerName(), std::optional<std::string>(killedBy));
        EXPECT_EQ(analytics->EnemySaveKey(), std::nullopt);
    }
}

// A player killed in the fight stays on the floor it died on while the
// revive window is open, and a paid revive starts the reloaded level where
// it died (on the floor, y 0), not at the level's start point.
TEST_F(LevelFightTest, APlayerKilledInTheFightStaysOnTheFloorAndIsRevivedWhereItDied) {
    Units::Enemy* zombie = Alone("ZombieWithClaws");
    ASSERT_NE(zombie, nullptr);
    const glm::vec3 start = player->Position();
    // How the camera frames the player at the level's start.
    ASSERT_NE(Engine::Camera::main(), nullptr);
    const glm::vec3 framing = Engine::Camera::main()->transform()->position() - start;
    glm::vec3 deathPosition(0.0f);
    auto died = level->OnPlayerDeath().Subscribe([&](glm::vec3 at) { deathPosition = at; });
    player->GetUnitComponent<Units::HealthUnitComponent>()->SetCurrentHealth(5);
    PlacePlayer(*zombie, 0, 1.0f);
    for (int i = 0; i < 60 * 10 && player->IsAlive; ++i) StepFrames(1);
    ASSERT_FALSE(player->IsAlive);
    ASSERT_GT(glm::distance(deathPosition, start), 5.0f) << "the fight is far from the start point";

    Windows::BaseReviveWindow* revive = nullptr;
    for (int i = 0; i < 120 && revive == nullptr; ++i) {
        StepFrames(1);
        const auto windows = Engine::FindObjectsByType<Windows::BaseReviveWindow>();
        if (!windows.empty()) revive = windows.front();
    }
    ASSERT_NE(revive, nullptr) << "the revive window opens";
    StepFrames(240);  // four seconds of the open window
    EXPECT_NEAR(player->Position().y, deathPosition.y, 0.05f) << "the dead body stays on the floor";

    Engine::Ref<Level::Level> dead = level;
    revive->TakeRevive();
    for (int i = 0; i < 60 * 10 && (level == dead || !level || !Core::UpdateManager::Instance()->CanUpdate()); ++i)
        StepFrames(1);
    ASSERT_TRUE(level && level != dead) << "the level was loaded again";
    Units::MainCharacter* revived = level->CurrentCharacter();
    ASSERT_NE(revived, nullptr);
    EXPECT_NEAR(revived->Position().x, deathPosition.x, 0.05f);
    EXPECT_NEAR(revived->Position().y, 0.0f, 0.05f);
    EXPECT_NEAR(revived->Position().z, deathPosition.z, 0.05f);
    // The camera frames it there from the reloaded level's first frame on,
    // as it framed the player at the start: no view of the start point.
    const glm::vec3 camera = Engine::Camera::main()->transform()->position();
    EXPECT_NEAR(camera.x - revived->Position().x, framing.x, 0.3f);
    EXPECT_NEAR(camera.z - revived->Position().z, framing.z, 0.3f);
}

}  // namespace

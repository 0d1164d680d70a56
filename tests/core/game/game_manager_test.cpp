// The scene root: the player's general state saved before the pause and quit
// events are raised and when the root is torn down, the application events
// relay made once, and the invulnerability switch.
#include "core/game/game_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/application/application_events.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"
#include "units/main_character_saving.hpp"

namespace {

using Core::GameManager;

class GameManagerTest : public Testing::PlatformTest {
protected:
    // Reads the health in the saved data, not the live one, so a missing save shows as an older
    // number.
    static float SavedHealth() { return Persistence::SaveManager::LevelSavings().PlayerObjectSavedData().healthCount; }
    static GameManager* MakeRoot() { return Engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
};

TEST_F(GameManagerTest, ThePlayersStateIsSavedBeforePauseAndQuitAreRaisedAndAtTeardown) {
    GameManager* root = MakeRoot();
    std::vector<float> savedWhenRaised;
    // The handlers note what was saved at the moment the event reached them. If the save came
    // after the event, the list would hold older health. The subscriptions are declared after the
    // vector they write to, so they are destroyed before it.
    auto pause =
        GameManager::OnApplicationPauseEvent().Subscribe([&](bool) { savedWhenRaised.push_back(SavedHealth()); });
    auto quit = GameManager::OnApplicationQuitEvent().Subscribe([&] { savedWhenRaised.push_back(SavedHealth()); });

    Units::MainCharacterSaving::Instance().HealthCountChanged(40);
    Engine::Application::SetPaused(true);
    Units::MainCharacterSaving::Instance().HealthCountChanged(30);
    Engine::Application::SetPaused(false);  // a resume saves nothing
    Units::MainCharacterSaving::Instance().HealthCountChanged(20);
    Engine::Application::Quit();
    // The pause saved 40. The resume still sees 40 although the health had become 30 by then, and
    // the quit saved 20 before its handler ran.
    EXPECT_EQ(savedWhenRaised, (std::vector<float>{40, 40, 20}));

    // Set after the quit, so only the teardown can bring 10 into the saved data.
    Units::MainCharacterSaving::Instance().HealthCountChanged(10);
    Engine::Destroy(root->gameObject());
    StepFrames(1);
    EXPECT_EQ(SavedHealth(), 10) << "saved when the scene root is torn down";
}

TEST_F(GameManagerTest, TheApplicationEventsRelayIsMadeOnce) {
    MakeRoot();
    StepFrames(1);
    // The second root is made with another scene active, as after a change of level; it has to
    // find the relay of the first root and add none.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Other"));
    MakeRoot();
    StepFrames(1);
    EXPECT_EQ(Engine::FindObjectsByType<Helper::ApplicationEvents::ApplicationEvents>().size(), 1u);
}

TEST_F(GameManagerTest, TheInvulnerabilitySwitchChangesTheAnswer) {
    GameManager* root = MakeRoot();
    EXPECT_TRUE(root->CanUnitReceiveDamage(Units::UnitType::Player));
    // The switch is kept for each unit type: turning it off for the player leaves the zombie's
    // answer as it was. Without any setting the answer is true.
    root->SetCanUnitReceiveDamage(Units::UnitType::Player, false);
    EXPECT_FALSE(root->CanUnitReceiveDamage(Units::UnitType::Player));
    EXPECT_TRUE(root->CanUnitReceiveDamage(Units::UnitType::Zombie));
    root->SetCanUnitReceiveDamage(Units::UnitType::Player, true);
    EXPECT_TRUE(root->CanUnitReceiveDamage(Units::UnitType::Player));
}

}  // namespace

// Start-up connects the savings defaults that come from the remote
// configuration.
#include "app/remote_savings_sources.hpp"

#include "base/model/horde_savings.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"

namespace {

namespace SaveManager = Persistence::SaveManager;

class RemoteSavingsSourcesTest : public Testing::PlatformTest {
protected:
    // The remote records are put in place before the controller is disposed, so whatever reads
    // them afterwards meets these values: 3 revives and the skip flag.
    void SetUp() override {
        PlatformTest::SetUp();
        NuvoKit::NuvoKitGameConfig config;
        config.player_difficulty_info = R"({"maxReviveCount":3})";
        config.siege_horde_remoteInfo = R"({"shouldSkipTutorialHorde":true})";
        NuvoKit::NuvoKitSdk::SetGameConfig(config);
        Persistence::AbTestController::Dispose();
    }
};

TEST_F(RemoteSavingsSourcesTest, AFreshInstallReadsItsRevivesAndFirstHordeFromTheRemoteRecords) {
    Game::InstallRemoteSavingsDefaults();
    // Nothing is stored yet, so the 3 comes from maxReviveCount in the remote record. Reading it
    // must not write it, which the missing key below confirms.
    EXPECT_EQ(SaveManager::LevelSavings().ReviveCountLeft(), 3);
    EXPECT_FALSE(SaveManager::HordeSavings().IsFirstHordePassed()) << "the tutorial horde is skipped";
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("revive_count_left")) << "a default is not stored";
}

TEST_F(RemoteSavingsSourcesTest, AStoredValueWinsOverTheRemoteDefault) {
    Game::InstallRemoteSavingsDefaults();
    // Both stored values differ from the defaults of the test above, 1 against 3 and true against
    // false. Storing an equal value would prove nothing about which source wins.
    SaveManager::LevelSavings().SetReviveCountLeft(1);
    SaveManager::HordeSavings().SetIsFirstHordePassed(true);
    EXPECT_EQ(SaveManager::LevelSavings().ReviveCountLeft(), 1);
    EXPECT_TRUE(SaveManager::HordeSavings().IsFirstHordePassed());
}

}  // namespace

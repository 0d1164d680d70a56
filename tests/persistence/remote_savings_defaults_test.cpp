// The savings defaults that come from the remote configuration: a fresh
// install reads its revives and its first horde from the remote records.
#include "base/model/horde_savings.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

namespace SaveManager = Persistence::SaveManager;

class RemoteSavingsDefaultsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The values are chosen to differ from what an unchanged record gives, which is 0 revives
        // and a first horde that counts as passed.
        Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
            config.player_difficulty_info = R"({"maxReviveCount":3})";
            config.siege_horde_remoteInfo = R"({"shouldSkipTutorialHorde":true})";
        });
    }
};

TEST_F(RemoteSavingsDefaultsTest, AFreshInstallReadsItsRevivesAndFirstHordeFromTheRemoteRecords) {
    EXPECT_EQ(SaveManager::LevelSavings().ReviveCountLeft(), 3);
    // The default is the opposite of the remote flag: shouldSkipTutorialHorde is true, so this
    // reads false.
    EXPECT_FALSE(SaveManager::HordeSavings().IsFirstHordePassed()) << "the tutorial horde is skipped";
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("revive_count_left")) << "a default is not stored";
}

TEST_F(RemoteSavingsDefaultsTest, AStoredValueWinsOverTheRemoteDefault) {
    // Both stored values differ from the remote ones, 1 against 3 and true against false, so the
    // checks below can tell which source was read.
    SaveManager::LevelSavings().SetReviveCountLeft(1);
    SaveManager::HordeSavings().SetIsFirstHordePassed(true);
    EXPECT_EQ(SaveManager::LevelSavings().ReviveCountLeft(), 1);
    EXPECT_TRUE(SaveManager::HordeSavings().IsFirstHordePassed());
}

}  // namespace

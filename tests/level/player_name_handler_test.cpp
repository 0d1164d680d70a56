// The player's name is kept in the general savings: read once, cached, and
// saved on every change.
#include "level/model/player_name_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/store_dump.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Level::PlayerNameHandler;
using Persistence::GeneralSavings;

class PlayerNameHandlerTest : public Testing::PlatformTest {};

TEST_F(PlayerNameHandlerTest, WithoutASavedNameThePlayerIsPlayerAndNothingIsStored) {
    EXPECT_EQ(PlayerNameHandler::CurrentName(), "Player");
    // Reading must not write: the default name is made up on the way out, and the key stays absent
    // until a name is really chosen.
    EXPECT_FALSE(Persistence::CustomPrefs::HasKey(GeneralSavings::PLAYER_NAME_KEY));
}

TEST_F(PlayerNameHandlerTest, AChangedNameIsRaisedSavedAndReadAgainAfterARestart) {
    std::vector<std::string> raised;
    Engine::Subscription token =
        PlayerNameHandler::OnNewName().Subscribe([&](const std::string& name) { raised.push_back(name); });
    PlayerNameHandler::ChangeName("Mira");
    EXPECT_EQ(PlayerNameHandler::CurrentName(), "Mira");
    EXPECT_EQ(raised, std::vector<std::string>{"Mira"});
    EXPECT_EQ(Persistence::CustomPrefs::GetString(GeneralSavings::PLAYER_NAME_KEY), "Mira");

    // A new process over the same store.
    token.Reset();
    // Dumped before the reset, and loaded only once the new in-memory store is open, so this text
    // is all that passes from the old process to the new one.
    const std::string store = Testing::DumpStore();
    Engine::Platform::Reset();
    Engine::DevicePrefs::OpenInMemory();
    Testing::LoadStore(store);
    EXPECT_EQ(PlayerNameHandler::CurrentName(), "Mira");
}

TEST_F(PlayerNameHandlerTest, TheSavedNameIsReadOnceAndThenCached) {
    Persistence::SaveManager::GeneralSavings().SetPlayerName("Oto");
    EXPECT_EQ(PlayerNameHandler::CurrentName(), "Oto");
    // This write goes past ChangeName, after the first read has filled the cache, so CurrentName
    // still answers Oto. Code that changes the name during play therefore has to go through
    // ChangeName to be seen.
    Persistence::SaveManager::GeneralSavings().SetPlayerName("Someone else");
    EXPECT_EQ(PlayerNameHandler::CurrentName(), "Oto");
}

}  // namespace

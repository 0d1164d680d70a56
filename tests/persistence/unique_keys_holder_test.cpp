/*
 * Follows generated keys from memory to the store: a new key joins the set held for its name,
 * removal edits that set, and the holder's Save writes it as JSON into the custom prefs. Surviving
 * a restart takes a second step, the prefs' own Save, before the process state is reset and the
 * same file opened again.
 */
#include "persistence/records/unique_keys_holder.hpp"

#include <regex>

#include "app/game.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Persistence::UniqueKeysHolder;

class UniqueKeysHolderTest : public Testing::PlatformTest {
protected:
    // A new process on the same store file.
    void Restart() {
        // The reset drops the keys held in memory, so what the tests read afterwards can only come
        // from the file.
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::DevicePrefs::Open(file);
    }
    Testing::TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_F(UniqueKeysHolderTest, AGeneratedKeyIsTheWordThePrefixAndAGuid) {
    std::string key = UniqueKeysHolder::GenerateKey("backpack");
    // 11 characters for the word and its underscore, 9 for "backpack_" and 36 for the guid make
    // 56.
    EXPECT_EQ(key.size(), 56u);
    EXPECT_TRUE(
        std::regex_match(key, std::regex("DynamicKey_backpack_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                         "[0-9a-f]{12}")))
        << key;
    EXPECT_NE(UniqueKeysHolder::GenerateKey("backpack"), key);
    EXPECT_EQ(UniqueKeysHolder::Keys().at("backpack").size(), 2u);
    // Generating only changes memory; the entry appears in the prefs once the holder's Save runs.
    EXPECT_FALSE(Persistence::CustomPrefs::HasKey("dynamic_unique_keys"));
}

TEST_F(UniqueKeysHolderTest, ARemovedKeyIsForgottenAndTheNextSaveWritesTheSetWithoutIt) {
    std::string first = UniqueKeysHolder::GenerateKey("backpack");
    std::string second = UniqueKeysHolder::GenerateKey("backpack");
    UniqueKeysHolder::RemoveKey(first);
    EXPECT_EQ(UniqueKeysHolder::Keys().at("backpack").count(first), 0u);
    UniqueKeysHolder::Save();
    EXPECT_EQ(Persistence::CustomPrefs::GetString("dynamic_unique_keys"), "{\"backpack\":[\"" + second + "\"]}");
    UniqueKeysHolder::RemoveKey(second);
    UniqueKeysHolder::Save();
    // The name outlives its last key and is written with an empty list.
    EXPECT_EQ(Persistence::CustomPrefs::GetString("dynamic_unique_keys"), R"({"backpack":[]})");
}

TEST_F(UniqueKeysHolderTest, KeysSurviveARestartOnlyWhenSavedAfterTheyWereMade) {
    Engine::DevicePrefs::Open(file);
    std::string saved = UniqueKeysHolder::GenerateKey("backpack");
    UniqueKeysHolder::Save();
    Persistence::CustomPrefs::Save();
    // Made after the holder's Save, so the prefs flush that follows still carries the older set.
    std::string unsaved = UniqueKeysHolder::GenerateKey("backpack");
    Persistence::CustomPrefs::Save();
    Restart();
    const auto& keys = UniqueKeysHolder::Keys().at("backpack");
    EXPECT_EQ(keys.count(saved), 1u);
    EXPECT_EQ(keys.count(unsaved), 0u);
}

}  // namespace

// The enemies settings: templates by unit key, the old-to-new replacement
// with its remote switch, the renaming of old keys, the templates of an
// enemy type, and a unit key that two templates share.
#include "level/model/enemies_config.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/model/vocabulary/enemy_type_key.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"

namespace Testing {
namespace {

using Level::EnemiesConfig;

class EnemiesConfigTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        config = EnemiesConfig::Instance();
        ASSERT_NE(config, nullptr);
    }
    // Tests compare these pointers with what the config returns, so a match means the very same
    // template and not an equal copy. A path that loads nothing gives null.
    static Units::Enemy* Template(const char* path) {
        Engine::GameObject* source = Engine::Resources::LoadTemplate(path);
        return source != nullptr ? source->GetComponent<Units::Enemy>() : nullptr;
    }
    // Writes the switch into the remote config as JSON text, with true or false joined in without
    // quotes so that it parses as a boolean. The caches are dropped afterwards, so that later
    // lookups cannot use results from the previous setting.
    void SetReplacement(bool on) {
        ChangeRemoteConfig([on](NuvoKit::NuvoKitGameConfig& remote) {
            remote.zombies_remote_config = std::string(R"({"zombiesRemoteInfos":[],"shouldReplaceOldZombieOnNew":)") +
                                           (on ? "true" : "false") + "}";
        });
        config->DropCaches();
    }

    EnemiesConfig* config = nullptr;
};

TEST_F(EnemiesConfigTest, TemplatesAreFoundByTheirUnitKeys) {
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("zombie"), Template("units/Zombie"));
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("zombie_claws"), Template("units/ZombieWithClaws"));
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("zombie_respawning"), Template("units/ZombieRespawning"));
    // An empty key and an unknown key both give null, and the check below shows that neither logs
    // an error.
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey(""), nullptr);
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("dragon"), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0) << "each unit key of the sample content once";
    const auto keys = EnemiesConfig::EnemiesKeysByTypeNonCached();
    // Equal sizes mean that no zombie lost its key to another one, since a shared key would leave
    // fewer keys than templates.
    EXPECT_EQ(keys.at(Units::UnitType::Zombie).size(), config->zombies.size());
    EXPECT_EQ(keys.at(Units::UnitType::Bot).size(), config->bots.size()) << "the rival bot";
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("bot"), Template("units/Bot"));
}

TEST_F(EnemiesConfigTest, OldKindsAreReplacedOnlyWhileTheRemoteSwitchIsOn) {
    // The sample asset replaces the sword zombie by the axe zombie.
    struct Case {
        bool on;
        const char* key;
        const char* replaced;
    };
    // With the switch off the sword zombie keeps its key, and with it on the key becomes
    // zombie_axe. The last row shows that a kind without a replacement passes through unchanged
    // even while the switch is on.
    const Case cases[] = {
        {false, "zombie_sword", "zombie_sword"},
        {true, "zombie_sword", "zombie_axe"},
        {true, "zombie", "zombie"},
    };
    for (const Case& c : cases) {
        SetReplacement(c.on);
        EXPECT_EQ(EnemiesConfig::TryReplaceOldUnitToNewInGame(c.key), c.replaced) << c.on;
        // The key object must agree with the static lookup: Enemy() gives the template of the
        // replacing kind, so zombie_sword leads to the axe zombie while the switch is on.
        const Level::EnemyTypeKey key{c.key};
        EXPECT_EQ(key.FixedKeyByNewZombie(), c.replaced);
        EXPECT_EQ(key.Enemy(), EnemiesConfig::GetEnemyTemplateByUnitKey(c.replaced));
    }
}

TEST_F(EnemiesConfigTest, OldKeysAreRenamedToTheTemplateThatNamesThemAsItsOldKey) {
    Units::Enemy* claws = Template("units/ZombieWithClaws");
    claws->oldUnitKey = "zombie_old_claws";
    // The template was edited directly, so the caches have to go before the config can see the new
    // old key.
    config->DropCaches();
    EXPECT_EQ(EnemiesConfig::GetNewKeyAfterZombieRenaming("zombie_old_claws"), "zombie_claws");
    EXPECT_EQ(EnemiesConfig::GetNewKeyAfterZombieRenaming("zombie"), "zombie") << "no template renames it";
    Level::EnemyTypeKey key{"zombie_old_claws"};
    // FixKey rewrites the key in place, from zombie_old_claws to zombie_claws, and the clone made
    // afterwards carries the renamed key.
    key.FixKey();
    EXPECT_EQ(key.unitKey, "zombie_claws");
    EXPECT_EQ(key.Clone().unitKey, "zombie_claws");
}

TEST_F(EnemiesConfigTest, TheTemplatesOfATypeLeaveTheOldTemplatesOut) {
    Units::Enemy* boss = Template("units/ZombieBoss");
    boss->enemyType = Units::EnemyType::Boss;
    config->DropCaches();
    // Comparing whole vectors also proves that no other template is listed as a boss.
    EXPECT_EQ(EnemiesConfig::GetEnemiesByType(Units::EnemyType::Boss), std::vector<Units::Enemy*>{boss});
    const std::vector<Units::Enemy*> usual = EnemiesConfig::GetEnemiesByType(Units::EnemyType::Usual);
    EXPECT_EQ(std::count(usual.begin(), usual.end(), Template("units/ZombieWithSword")), 0) << "an old kind";
    EXPECT_EQ(std::count(usual.begin(), usual.end(), Template("units/ZombieWithAxe")), 1);
    // Two zombies are missing from the usual ones: the boss, whose type was changed above, and the
    // sword zombie, which the axe zombie replaces. The test does not set the remote switch itself.
    EXPECT_EQ(usual.size(), config->zombies.size() - 2) << "all but the boss and the old kind (the bot is Human)";
    EXPECT_EQ(usual.front(), Template("units/Zombie")) << "in map order";
}

// Giving the clawed zombie the key zombie makes two templates claim it. The lookup still returns
// the plain zombie, so a duplicate does not overwrite the entry already there, and the one error
// mentions the template that lost.
TEST_F(EnemiesConfigTest, AUnitKeyTwoTemplatesShareKeepsTheFirstWithOneErrorNamingBoth) {
    Units::Enemy* clawed = Template("units/ZombieWithClaws");
    clawed->unitKey = "zombie";
    config->DropCaches();
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("zombie"), Template("units/Zombie"));
    EXPECT_EQ(CountLogsContaining("is already the key of"), 1);
    EXPECT_EQ(CountLogsContaining("ZombieWithClaws"), 1);
    // The second lookup has no DropCaches before it, so it reads the map already built and the
    // error count stays at 1.
    EXPECT_EQ(EnemiesConfig::GetEnemyTemplateByUnitKey("zombie"), Template("units/Zombie"));
    EXPECT_EQ(CountLogsContaining("is already the key of"), 1) << "the map is built once";
}

}  // namespace
}  // namespace Testing

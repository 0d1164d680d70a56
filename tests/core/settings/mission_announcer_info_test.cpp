/*
 * Tests how a mission announcement is put together from its own values and a set of defaults. The
 * fixture installs static sources that turn text and sprite keys into content, and fills in the
 * defaults. An announcement is either made from the defaults or merged with them by
 * TryRewriteDefaultInfo, where three flags choose which parts stay its own. Its text is looked up
 * through the link when it is asked for.
 */
#include "core/model/mission_announcer_info.hpp"

#include <optional>
#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace {

using Core::MissionAnnouncerInfo;
using Missions::DefaultAnnouncerInfo;
using Missions::MissionAnnouncerTextLink;
using Missions::MissionSpriteLink;

class MissionAnnouncerInfoTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        MissionAnnouncerTextLink::SetTextSource([](const std::string& key) -> std::optional<std::string> {
            if (key == "find_fuel") return std::string("Find fuel");
            if (key == "kill_boss") return std::string("Kill the boss");
            return std::nullopt;
        });
        // The source reaches ownSprite through this, so it is good only while this fixture lives.
        // GoogleTest makes a new fixture for each test, and SetUp then installs a source bound to
        // that one.
        MissionSpriteLink::SetSpriteSource([this](const std::string& key) {
            return key == "boss" ? Engine::Ref<Engine::Sprite>(&ownSprite) : Engine::Ref<Engine::Sprite>();
        });
        defaults.announcerTextLink.key = "find_fuel";
        defaults.sprite = Engine::Ref<Engine::Sprite>(&defaultSprite);
        defaults.isWithProgressBar = true;
        defaults.isNeedChangeText = true;
        defaults.rewriteAnnouncerShowHoldTime = 4;
        defaults.isAutoShowCameraHint = true;
    }

    // The two sprites are told apart by address, which shows whether a result came from the
    // defaults or from the announcement's own link.
    Engine::Sprite defaultSprite;
    Engine::Sprite ownSprite;
    DefaultAnnouncerInfo defaults;
};

TEST_F(MissionAnnouncerInfoTest, MadeFromTheDefaultsItTakesEverything) {
    MissionAnnouncerInfo info(defaults);
    EXPECT_EQ(info.textLink.key, "find_fuel");
    EXPECT_EQ(info.Sprite.Get(), &defaultSprite);
    EXPECT_TRUE(info.isWithProgressBar);
    EXPECT_TRUE(info.isNeedChangeText);
    EXPECT_FLOAT_EQ(info.rewriteAnnouncerShowHoldTime, 4);
    EXPECT_TRUE(info.isAutoShowCameraHint);
    EXPECT_EQ(info.Text(), std::optional<std::string>("Find fuel"));
}

TEST_F(MissionAnnouncerInfoTest, EachRewriteFlagKeepsItsOwnPartAndOnlyThat) {
    struct Case {
        const char* name;
        bool text, sprite, logic;
    };
    for (const Case& c : {Case{"text", true, false, false}, Case{"sprite", false, true, false},
                          Case{"logic", false, false, true}, Case{"none", false, false, false}}) {
        SCOPED_TRACE(c.name);
        MissionAnnouncerInfo info;
        info.shouldRewriteText = c.text;
        info.shouldRewriteSprite = c.sprite;
        info.shouldRewriteLogic = c.logic;
        info.textLink.key = "kill_boss";
        info.spriteLink.key = "boss";
        info.rewriteAnnouncerShowHoldTime = 9;  // set, and kept only with its own logic
        // The info's own keys and hold time must be set before the merge, which overwrites the
        // parts whose flag is off. With just the sprite flag on, the text becomes "Find fuel" and
        // the hold time 4, while the sprite is ownSprite.
        info.TryRewriteDefaultInfo(defaults);
        EXPECT_EQ(info.Text(), std::optional<std::string>(c.text ? "Kill the boss" : "Find fuel"));
        EXPECT_EQ(info.Sprite.Get(), c.sprite ? &ownSprite : &defaultSprite);
        EXPECT_FLOAT_EQ(info.rewriteAnnouncerShowHoldTime, c.logic ? 9 : 4);
        // The test does not set the progress bar on the info, so true comes from the defaults and
        // false means that the logic part was kept.
        EXPECT_EQ(info.isWithProgressBar, !c.logic);
    }
}

TEST_F(MissionAnnouncerInfoTest, TheTextIsTheRewrittenOneThenTheLinkedOneThenNone) {
    MissionAnnouncerInfo info;
    EXPECT_EQ(info.Text(), std::nullopt) << "no text link";
    info.textLink.key = "unknown";
    EXPECT_EQ(info.Text(), std::nullopt) << "a link to no text";
    info.textLink.key = "kill_boss";
    EXPECT_EQ(info.Text(), std::optional<std::string>("Kill the boss"));
    // RewriteText wins although the link still leads to a known text.
    info.RewriteText = "Kill 3 of 5";
    EXPECT_EQ(info.Text(), std::optional<std::string>("Kill 3 of 5"));
}

TEST_F(MissionAnnouncerInfoTest, AClonesLinksAreItsOwn) {
    MissionAnnouncerInfo info(defaults);
    MissionAnnouncerInfo clone = info.Clone();
    clone.textLink.key = "kill_boss";
    EXPECT_EQ(info.textLink.key, "find_fuel");
    EXPECT_EQ(clone.Sprite.Get(), &defaultSprite);
}

}  // namespace

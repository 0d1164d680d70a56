/*
 * Checks the screen's safe area and the opening of external links, both through static calls whose
 * results are read back. The log counts tell a clamped area from one kept as given, and a refused
 * address from an opened one. Both tables clear the logs before each case, so a count covers that
 * case alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/external_links.hpp"
#include "platform/device/screen.hpp"

namespace {

using namespace Engine;
using Engine::UI::Rect;

class ScreenTest : public Testing::PlatformTest {};

TEST_F(ScreenTest, TheSafeAreaIsTheWholeScreenUntilSetAndAgainAfterAResolutionChange) {
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea({0, 80, 1080, 1740});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 1740}));
    Screen::SetResolution(1536, 2048);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1536, 2048}));
    EXPECT_EQ(CountLogs(LogType::Warning), 0);
}

TEST_F(ScreenTest, ASafeAreaOutsideTheScreenIsClampedWithOneWarning) {
    struct Case {
        Rect set;
        Rect kept;
    };
    // Rects are x, y, width, height, and the edges are clamped rather than the size. In the first
    // case the right edge is -20 + 1100 = 1080, so clamping the left edge to 0 leaves a width of
    // 1080. In the second, 1800 + 300 = 2100 is cut at 1920, which leaves a height of 120.
    const std::vector<Case> cases = {
        {{-20, 0, 1100, 1920}, {0, 0, 1080, 1920}},    // past both sides
        {{0, 1800, 1080, 300}, {0, 1800, 1080, 120}},  // past the top
        {{2000, 0, 100, 100}, {1080, 0, 0, 100}},      // wholly to the right: no width left
        {{0, 0, -50, 1920}, {0, 0, 0, 1920}},          // a negative width
    };
    for (const Case& c : cases) {
        ClearLogs();
        Screen::SetSafeArea(c.set);
        EXPECT_EQ(Screen::safeArea(), c.kept) << c.set.x << "," << c.set.y << " " << c.set.width;
        EXPECT_EQ(CountLogs(LogType::Warning), 1);
        EXPECT_EQ(CountLogsContaining("clamped"), 1);
    }
    ClearLogs();
    Screen::SetSafeArea({0, 0, 0, 0});  // inside the screen, only empty: kept as reported
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(CountLogs(LogType::Warning), 0);
}

TEST_F(ScreenTest, OnlyWebAndStoreAddressesOpenAndAreRecordedInOrder) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/page", true},
        {"http://example.org", true},
        {"market://details?id=game", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/\nrm -rf", false},
    };
    std::vector<std::string> expected;
    for (const auto& [url, accepted] : cases) {
        ClearLogs();
        EXPECT_EQ(ExternalLinks::OpenURL(url), accepted) << url;
        EXPECT_EQ(CountLogs(LogType::Error), accepted ? 0 : 1) << url;
        if (accepted) expected.push_back(url);
    }
    // Comparing the whole list also shows that refused addresses leave no record.
    EXPECT_EQ(ExternalLinks::OpenedUrls(), expected);
}

TEST_F(ScreenTest, TheGamePagesComeFromTheBuild) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(ExternalLinks::StorePage().rfind("https://", 0), 0u);
    EXPECT_EQ(ExternalLinks::SocialPage("NoSuchNetwork"), "");
}

}  // namespace

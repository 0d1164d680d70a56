/*
 * Checks the device services through their static functions: system facts, the language of a
 * locale, haptics and quality levels. The services keep state between calls, so each test reads
 * back what its earlier lines set and the order of the calls matters. Refused or skipped calls are
 * checked through recorded calls and counted log lines as well as return values.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/device/haptics.hpp"
#include "platform/device/quality_settings.hpp"
#include "platform/device/system_info.hpp"

namespace {

using namespace Engine;

class DeviceTest : public Testing::PlatformTest {};

TEST_F(DeviceTest, SystemFactsComeFromTheSystemUntilOverridden) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);  // MemTotal of /proc/meminfo
    // Before an override the getter must agree with a fresh reading; after the setters below it
    // returns the given value instead.
    EXPECT_EQ(SystemInfo::systemMemorySize(), SystemInfo::ReadSystemMemorySize());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    SystemInfo::SetSystemMemorySize(3073);
    SystemInfo::SetDeviceModel("iPhone12,1");
    SystemInfo::SetSystemLanguage("German");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3073);
    EXPECT_EQ(SystemInfo::deviceModel(), "iPhone12,1");
    EXPECT_EQ(SystemInfo::systemLanguage(), "German");
}

TEST_F(DeviceTest, TheLanguageOfALocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Both separators, encoding suffixes and modifiers are accepted. Chinese is split by region or
    // script: zh_TW and zh-Hant-HK both give ChineseTraditional. An unlisted code such as xx gives
    // Unknown.
    for (Case c : {Case{"en_US.UTF-8", "English"}, Case{"de_DE", "German"}, Case{"zh_CN.UTF-8", "ChineseSimplified"},
                   Case{"zh_TW", "ChineseTraditional"}, Case{"zh-Hant-HK", "ChineseTraditional"},
                   Case{"pt_BR.UTF-8@euro", "Portuguese"}, Case{"C", "English"}, Case{"POSIX", "English"},
                   Case{"xx_YY", "Unknown"}, Case{"nb_NO", "Norwegian"}}) {
        EXPECT_EQ(SystemInfo::LanguageOfLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(DeviceTest, HapticsRecordEveryCallAndPlayOnlyWhenInitialisedAndOn) {
    Haptics::PlayPreset(HapticPresetType::Success);  // not initialised
    Haptics::Initialize();
    Haptics::PlayPreset(HapticPresetType::LightImpact);
    Haptics::SetHapticsActive(false);
    Haptics::PlayPreset(HapticPresetType::HeavyImpact);
    Haptics::SetHapticsActive(true);
    Haptics::PlayPreset(HapticPresetType::None);
    Haptics::Stop();
    Haptics::Release();
    // Skipped calls count too: four PlayPreset, two SetHapticsActive, Initialize, Stop and Release
    // make nine.
    EXPECT_EQ(Haptics::Record().size(), 9u);
    // Success came before Initialize, HeavyImpact while switched off, and None plays nothing even
    // when on.
    EXPECT_EQ(Haptics::PlayedPresets(), std::vector<HapticPresetType>{HapticPresetType::LightImpact});
    EXPECT_EQ(CountLogsContaining("haptics: play HeavyImpact (not played)"), 1);
    EXPECT_EQ(CountLogsContaining("haptics: play LightImpact"), 1);
}

TEST_F(DeviceTest, QualityLevelsStartAtTheLastAndAreSetByIndex) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // With three names the valid indices are 0 to 2. Both calls are refused, each logs one error,
    // and the level stays 0.
    QualitySettings::SetQualityLevel(3);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(CountLogs(LogType::Error), 2);
    // New names move the level to their last index, here from 0 to 1.
    QualitySettings::SetNames({"Fast", "Fancy"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

}  // namespace

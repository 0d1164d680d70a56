/*
 * Tests the application-wide settings, a language and two log switches, and the restart. They are
 * kept in the preference store, which the tests also read and write directly to see what was
 * saved. The language is read from the store at each call, while the log switches are cached after
 * their first read, so a direct write shows up in the one and not in the other.
 */
#include "core/application/fyrn_app.hpp"

#include <cstdio>
#include <string>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/device/application.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using FyrnCommon::FyrnLanguage;
using FyrnCommon::FyrnApplication::FyrnApp;
using Persistence::CustomPrefs;

class FyrnAppTest : public Testing::PlatformTest {};

TEST_F(FyrnAppTest, WithNothingSavedTheLanguageIsEnglishAndBothLogSwitchesAreOn) {
    EXPECT_EQ(FyrnApp::ApplicationLanguage(), FyrnLanguage::English);
    EXPECT_TRUE(FyrnApp::IsAnalyticsLogsEnabled());
    EXPECT_TRUE(FyrnApp::IsAllLogsEnabled());
    EXPECT_FALSE(CustomPrefs::HasKey("fyrn_app_language")) << "reading writes nothing";
}

TEST_F(FyrnAppTest, TheLanguageIsSavedAsItsNumberWithoutAFlush) {
    // Clears earlier unsaved changes, so the flag checked below can be put down to SetNewLanguage.
    Engine::DevicePrefs::Save();
    FyrnApp::SetNewLanguage(FyrnLanguage::Hindi);
    // The fallback of -1 is no saved value here, so it tells a missing key from a stored number.
    EXPECT_EQ(CustomPrefs::GetInt("fyrn_app_language", -1), 43);
    EXPECT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
    EXPECT_EQ(FyrnApp::ApplicationLanguage(), FyrnLanguage::Hindi);

    // Written past FyrnApp, as a damaged store might hold it. The read falls back to English and
    // logs one error.
    CustomPrefs::SetInt("fyrn_app_language", 99);
    EXPECT_EQ(FyrnApp::ApplicationLanguage(), FyrnLanguage::English) << "a number that is no language";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(FyrnAppTest, TheLogSwitchesAreReadOnceAndWrittenThrough) {
    // The spelling of the key is part of the saved data; a corrected one would no longer find the
    // values already stored.
    CustomPrefs::SetBool("fyrn_is_analitics_logs_enabled_app", false);
    EXPECT_FALSE(FyrnApp::IsAnalyticsLogsEnabled());
    EXPECT_TRUE(FyrnApp::IsAllLogsEnabled());

    CustomPrefs::SetBool("fyrn_is_analitics_logs_enabled_app", true);
    EXPECT_FALSE(FyrnApp::IsAnalyticsLogsEnabled()) << "served from the cache";

    FyrnApp::SetIsAllLogsEnabled(false);
    EXPECT_FALSE(FyrnApp::IsAllLogsEnabled());
    EXPECT_EQ(CustomPrefs::GetInt("fyrn_is_all_log_enabled_app", -1), 0);
    FyrnApp::SetIsAnalyticsLogsEnabled(true);
    EXPECT_EQ(CustomPrefs::GetInt("fyrn_is_analitics_logs_enabled_app", -1), 1);
}

TEST_F(FyrnAppTest, RestartFlushesTheStoreAndAsksTheApplicationToRestart) {
    int handled = 0;
    bool flushedBefore = false;
    // The handler looks at the store itself, because a check after RestartApplication returns
    // could not tell a flush before the request from one after it.
    Engine::Application::SetRestartHandler([&] {
        ++handled;
        flushedBefore = !Engine::DevicePrefs::HasUnsavedChanges();
    });
    // Leaves something unsaved on purpose; without it the store would count as flushed whatever
    // RestartApplication did.
    FyrnApp::SetApplicationLanguage(FyrnLanguage::French);
    ASSERT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
    FyrnApp::RestartApplication();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(flushedBefore);
    EXPECT_EQ(Engine::Application::restartRequestCount(), 1);
}

// The real restart: the program runs again from its start on what was saved.
TEST_F(FyrnAppTest, ARestartRunsTheProgramAgainOnTheSavedData) {
    Testing::TempDir data;
    // The quotes keep a data path with spaces as one argument of the shell that popen starts.
    std::string command = std::string(HF_RESTART_CHILD) + " '" + data.path().string() + "'";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr) output += buffer;
    // The loop above reads to the end of the output first, so the child cannot block on a full
    // pipe. A status of 0 means that it exited normally with code 0.
    int status = pclose(child);
    EXPECT_EQ(status, 0) << output;
    // Both lines come through the one pipe: the first run prints "restarting", and the second, on
    // the same data folder, reports itself as run 2 with the saved language.
    EXPECT_EQ(output, "restarting\nruns=2 language=15\n") << "the language written just before was kept";
}

}  // namespace

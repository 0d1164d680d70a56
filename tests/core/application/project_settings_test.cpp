/*
 * Tests the project settings, which have two sources: an asset loaded from the content, which
 * holds the build number, and a JSON file in the data folder, which holds the build tools'
 * settings. The static getters read the file once and then answer from a cache, until
 * ForceResetLocalSettings drops it or a save renews it. The instance carries its own editable
 * copy, which SaveSettingsToJson writes out and LoadSettingsFromJson fills. Each test works in a
 * fresh data folder.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/application/fyrn_common_project_settings.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/resources/resources.hpp"

namespace {

using FYRNCommon::CommonSettings::EditorSettings;
using FYRNCommon::CommonSettings::FyrnCommonProjectSettings;

// Binary mode leaves line ends as they are, so texts compare byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The stream below is a temporary, closed at the end of its statement, so the text is in the
    // file before the next call reads it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Compares field by field, so a field added to EditorSettings must be added here too, or the tests
// will not notice when it is lost.
bool SameSettings(const EditorSettings& a, const EditorSettings& b) {
    return a.isNeedCheckNaming == b.isNeedCheckNaming && a.subFoldersToCheck == b.subFoldersToCheck &&
           a.isNeedUseGitHookInRepository == b.isNeedUseGitHookInRepository &&
           a.isNeedAutoLoadBuildOnNuvoBuilds == b.isNeedAutoLoadBuildOnNuvoBuilds &&
           a.shouldAskForDebugBuild == b.shouldAskForDebugBuild &&
           a.iosAdHocProvisionProfile == b.iosAdHocProvisionProfile &&
           a.iosAppStoreProvisionProfile == b.iosAppStoreProvisionProfile && a.iosTeamId == b.iosTeamId;
}

class ProjectSettingsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(dataDir.path());
    }
    std::filesystem::path File() const { return dataDir / "ProjectSettings/FyrnCommonProjectSettings.json"; }

    Testing::TempDir dataDir;
};

TEST_F(ProjectSettingsTest, TheBuildVersionIsTheSdkVersionAPointAndTheBuildNumber) {
    Testing::FakeApiService::Install().nuvoKitVersion = "1.2.3";
    ASSERT_NE(FyrnCommonProjectSettings::Instance(), nullptr) << "the sample content has the asset";
    FyrnCommonProjectSettings::SetBuildServerNumber(45);
    EXPECT_EQ(FyrnCommonProjectSettings::BuildServerNumber(), 45);
    EXPECT_EQ(FyrnCommonProjectSettings::BuildVersion(), "1.2.3.45");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The version is made of two parts that fail separately. Without the facade the SDK part becomes
// "0.0.0" and the asset still gives 1; without the asset the SDK part is "2.0.1" and the build
// number becomes 0.
TEST_F(ProjectSettingsTest, AMissingFacadeOrAssetGivesAVersionAndAnErrorInsteadOfACrash) {
    EXPECT_EQ(FyrnCommonProjectSettings::BuildVersion(), "0.0.0.1") << "the sample content's build number";
    EXPECT_EQ(CountLogsContaining("no service facade"), 1);

    ClearLogs();
    Testing::TempDir emptyContent;
    Engine::Resources::SetContentRoot(emptyContent.path());
    Testing::FakeApiService::Install().nuvoKitVersion = "2.0.1";
    // Forget the asset loaded before.
    Engine::Resources::Reset();
    EXPECT_EQ(FyrnCommonProjectSettings::Instance(), nullptr);
    EXPECT_EQ(FyrnCommonProjectSettings::BuildVersion(), "2.0.1.0");
    EXPECT_EQ(CountLogsContaining("no project settings"), 1);
}

TEST_F(ProjectSettingsTest, AMissingOrEmptyToolSettingsFileIsCreatedWithTheDefaults) {
    for (bool isEmpty : {false, true}) {
        SCOPED_TRACE(isEmpty ? "empty file" : "missing file");
        // Removes the folder along with the file, so creating the defaults has to create the
        // folder as well.
        std::filesystem::remove_all(dataDir / "ProjectSettings");
        if (isEmpty) WriteFile(File(), "");
        // Without this the second round would be answered from the cache of the first and never
        // look at the empty file.
        FyrnCommonProjectSettings::ForceResetLocalSettings();
        EXPECT_TRUE(SameSettings(FyrnCommonProjectSettings::GetEditorSettings(), EditorSettings{}));
        const std::string text = ReadFile(File());
        EXPECT_NE(text.find("\"subFoldersToCheck\": [\n"), std::string::npos) << text;
        // No comma follows, so this is the last folder of the list; in the same way the next check
        // finds iosTeamId as the last field.
        EXPECT_NE(text.find("\"Assets/FyrnCommon/Materials\"\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\"iosTeamId\": \"\"\n"), std::string::npos) << text;
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(ProjectSettingsTest, AnUnreadableToolSettingsFileGivesTheDefaultsAndIsLeftAsItIs) {
    const std::string broken = "{\"isNeedCheckNaming\": fals";
    WriteFile(File(), broken);
    EXPECT_TRUE(SameSettings(FyrnCommonProjectSettings::GetEditorSettings(), EditorSettings{}));
    // The damaged file is not replaced by the defaults, unlike a missing or empty one, so its
    // contents can still be repaired by hand.
    EXPECT_EQ(ReadFile(File()), broken);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);

    ClearLogs();
    std::filesystem::remove(File());
    // A second kind of failure: the path exists but cannot be read as a file. It must not be taken
    // for a missing file and created anew.
    std::filesystem::create_directories(File());  // a folder where the file should be
    FyrnCommonProjectSettings::ForceResetLocalSettings();
    EXPECT_TRUE(SameSettings(FyrnCommonProjectSettings::GetEditorSettings(), EditorSettings{}));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(ProjectSettingsTest, SavedTextsWithCommasAndQuotesReadBackUnchanged) {
    FyrnCommonProjectSettings* settings = FyrnCommonProjectSettings::Instance();
    ASSERT_NE(settings, nullptr);
    settings->testSettingsToView.iosTeamId = "Studio, Inc.";
    // Mixes what a text-based reader or writer could damage: commas, a line break, quotes and
    // two-byte UTF-8 letters. The hex escape before the t ends there, since t is no hex digit.
    settings->testSettingsToView.iosAdHocProvisionProfile = "ad hoc,\n\"beta\", \xc3\xa9t\xc3\xa9";
    settings->testSettingsToView.subFoldersToCheck = {"Assets/A,B", "Assets/C"};
    settings->testSettingsToView.shouldAskForDebugBuild = false;
    ASSERT_TRUE(settings->SaveSettingsToJson());
    // A copy, because the instance's settings are reset further down and the comparison needs the
    // values as saved.
    const EditorSettings saved = settings->testSettingsToView;
    EXPECT_TRUE(SameSettings(FyrnCommonProjectSettings::GetEditorSettings(), saved)) << "the cache follows";

    // The check before this one was answered by the cache; dropping it makes the next getter read
    // the file.
    FyrnCommonProjectSettings::ForceResetLocalSettings();
    EXPECT_TRUE(SameSettings(FyrnCommonProjectSettings::GetEditorSettings(), saved)) << ReadFile(File());
    EXPECT_EQ(FyrnCommonProjectSettings::IosTeamId(), "Studio, Inc.");
    EXPECT_FALSE(FyrnCommonProjectSettings::ShouldAskForDebugBuild());

    // Puts the defaults in first, so a load that did nothing would fail the comparison.
    settings->testSettingsToView = EditorSettings{};
    settings->LoadSettingsFromJson();
    EXPECT_TRUE(SameSettings(settings->testSettingsToView, saved));
}

TEST_F(ProjectSettingsTest, AFileOfTheOldLayoutAndAPartialFileRead) {
    // The former writer broke the line after every comma.
    WriteFile(File(),
              "{\"isNeedCheckNaming\":false,\n\"subFoldersToCheck\":[\"Assets/X\",\n\"Assets/Y\"],\n"
              "\"iosTeamId\":\"T1\"}");
    const EditorSettings& read = FyrnCommonProjectSettings::GetEditorSettings();
    EXPECT_FALSE(read.isNeedCheckNaming);
    EXPECT_EQ(read.subFoldersToCheck, (std::vector<std::string>{"Assets/X", "Assets/Y"}));
    EXPECT_EQ(read.iosTeamId, "T1");
    EXPECT_TRUE(read.isNeedUseGitHookInRepository) << "absent fields keep their defaults";

    // There is no reset after this write, so the getter keeps "T1" although the file no longer has
    // the field.
    WriteFile(File(), "{}");
    EXPECT_EQ(FyrnCommonProjectSettings::IosTeamId(), "T1") << "read once, then cached";
}

// No settings file exists yet, so the default folder list is used. The second path shows that a
// listed folder may stand anywhere in the path, not just at its start.
TEST_F(ProjectSettingsTest, HasSubFolderLooksForAnyListedFolderInThePath) {
    EXPECT_TRUE(FyrnCommonProjectSettings::HasSubFolder("Assets/Sprites/Icons/coin.png"));
    EXPECT_TRUE(FyrnCommonProjectSettings::HasSubFolder("Project/Assets/GameArchitecture/Level.cs"));
    EXPECT_FALSE(FyrnCommonProjectSettings::HasSubFolder("Assets/Sounds/hit.wav"));
}

}  // namespace

/*
 * Checks how LocalizationConfig imports a tab-separated table and answers lookups by key and
 * language. The header line selects languages through languageKeys, and each later line gives a
 * key followed by texts that are assigned to those languages in order. The table may arrive as
 * lines, as one downloaded text or as a file, and each import starts over from the default
 * columns. FindText answers nothing when a text is missing, whereas GetLocalizedString uses the
 * application language and falls back to the key. Import problems are logged and not thrown, so
 * the tests count log lines.
 */
#include "persistence/model/localization_config.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/application/fyrn_app.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"

namespace {

using FyrnCommon::FyrnLanguage;
using FyrnCommon::FyrnApplication::FyrnApp;
using Persistence::LocalizationConfig;

class LocalizationConfigTest : public Testing::PlatformTest {
protected:
    LocalizationConfig config_;
};

TEST_F(LocalizationConfigTest, TextsAreMatchedToTheKnownColumnsByPosition) {
    config_.ImportLocalization(std::vector<std::string>{
        "key\ttext_en\ttext_fr",
        "hello\tHello\tBonjour",
        "bye\tBye",
    });
    EXPECT_EQ(config_.languagesList, (std::vector<FyrnLanguage>{FyrnLanguage::English, FyrnLanguage::French}));
    EXPECT_EQ(config_.FindText("hello", FyrnLanguage::English), "Hello");
    EXPECT_EQ(config_.FindText("hello", FyrnLanguage::French), "Bonjour");
    EXPECT_EQ(config_.FindText("bye", FyrnLanguage::English), "Bye");
    // The line for "bye" ends after its first text. A short line is accepted, and the languages it
    // does not reach simply have no text.
    EXPECT_FALSE(config_.FindText("bye", FyrnLanguage::French).has_value());
    EXPECT_EQ(CountLogsContaining("Import completed"), 1);
}

TEST_F(LocalizationConfigTest, UnknownColumnsAreSkippedAndExtraTextsDropped) {
    config_.ImportLocalization(std::vector<std::string>{
        "key\tcomment\ttext_de",
        "a\tDeutsch\tignored",
    });
    // The first text belongs to the first known column, whatever stands
    // above it.
    EXPECT_EQ(config_.FindText("a", FyrnLanguage::German), "Deutsch");
    // Only text_de is a known column, so the second text has no language left to go to, although
    // it stands right under that header.
    EXPECT_EQ(config_.editorLanguages.at("a").size(), 1u);
}

TEST_F(LocalizationConfigTest, TheLookupUsesTheApplicationLanguageAndAnswersTheKeyOtherwise) {
    // The empty last line is skipped rather than reported as a line without a tab.
    config_.ImportLocalization(std::vector<std::string>{"key\ttext_en\ttext_ru", "title\tSettings\tНастройки", ""});
    EXPECT_EQ(config_.GetLocalizedString("title"), "Settings");  // English when never saved
    FyrnApp::SetApplicationLanguage(FyrnLanguage::Russian);
    EXPECT_EQ(config_.GetLocalizedString("title"), "Настройки");
    FyrnApp::SetApplicationLanguage(FyrnLanguage::Hindi);
    // The table has no Hindi column, so the key comes back; there is no fallback to the English
    // text.
    EXPECT_EQ(config_.GetLocalizedString("title"), "title");
    EXPECT_EQ(config_.GetLocalizedString("missing"), "missing");
}

TEST_F(LocalizationConfigTest, AHeaderAndOneLineAreATable) {
    config_.ImportLocalization(std::vector<std::string>{"key\ttext_en", "only\tOne"});
    EXPECT_EQ(config_.FindText("only", FyrnLanguage::English), "One");
}

TEST_F(LocalizationConfigTest, AnImportStartsFromTheDefaultColumnsAndAnEmptyTable) {
    config_.ImportLocalization(std::vector<std::string>{"key\ttext_en", "old\tOld"});
    // A mapping added by hand, which the next import has to discard.
    config_.languageKeys["custom"] = FyrnLanguage::Thai;
    config_.ImportLocalization(std::vector<std::string>{"key\tcustom\ttext_en", "new\tNew"});
    EXPECT_FALSE(config_.editorLanguages.count("old"));
    // With "custom" unknown again, the single text goes to text_en. Had the mapping survived,
    // "New" would have become the Thai text and English would have none.
    EXPECT_EQ(config_.FindText("new", FyrnLanguage::English), "New");
    // The added entry would make it 14.
    EXPECT_EQ(config_.languageKeys.size(), 13u);
    EXPECT_EQ(config_.languageKeys.at("text_zh"), FyrnLanguage::ChineseSimplified);
}

TEST_F(LocalizationConfigTest, BadLinesStopTheImportWithAnError) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    // In the first two cases a good line comes before the bad one, so the completion message must
    // be missing even after a partly successful import.
    const std::vector<Case> cases = {
        {{"key\ttext_en", "a\tA", "no tab here"}, "has no tab"},
        {{"key\ttext_en", "a\tA", "a\tAgain"}, "repeats the key a"},
        {{"key\tcolumn", "a\tA"}, "names no language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearLogs();
        // The same config serves every case, and the key "a" recurs in each. Because an import
        // starts with an empty table, a repeat is found only within one table.
        config_.ImportLocalization(c.lines);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining(c.message), 1);
        EXPECT_EQ(CountLogsContaining("Import completed"), 0);
    }
}

TEST_F(LocalizationConfigTest, ADownloadedTableSplitsAtCarriageReturnLineFeed) {
    // Holds a blank line in the middle and a line break at the end; neither counts as a line
    // without a tab.
    config_.ImportLocalizationFromUrl("key\ttext_en\ttext_es\r\nyes\tYes\tSí\r\n\r\nno\tNo\tNo\r\n");
    EXPECT_EQ(config_.FindText("yes", FyrnLanguage::Spanish), "Sí");
    EXPECT_EQ(config_.FindText("no", FyrnLanguage::English), "No");
    EXPECT_EQ(CountLogsContaining("Import started"), 1);
    EXPECT_EQ(CountLogsContaining("Import completed"), 1);
}

TEST_F(LocalizationConfigTest, ATableFileWithAnyLineEnds) {
    Testing::TempDir dir;
    // One file mixes all three line endings: CR LF after the header, LF after "a" and a lone CR
    // after "b". Binary mode keeps the stream from translating them on platforms that do so.
    std::ofstream(dir / "table.tsv", std::ios::binary) << "key\ttext_en\r\na\tA\nb\tB\rc\tC\n";
    config_.ImportLocalization(dir / "table.tsv");
    EXPECT_EQ(config_.FindText("a", FyrnLanguage::English), "A");
    EXPECT_EQ(config_.FindText("b", FyrnLanguage::English), "B");
    EXPECT_EQ(config_.FindText("c", FyrnLanguage::English), "C");
    config_.ImportLocalization(dir / "absent.tsv");
    // A missing file is reported in the log; the call does not throw.
    EXPECT_EQ(CountLogsContaining("cannot be read"), 1);
}

TEST_F(LocalizationConfigTest, TheSampleContentHasTheAsset) {
    // Taken from the sample content, unlike config_, which each test fills itself.
    LocalizationConfig* asset = LocalizationConfig::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->languageKeys.at("text_en"), FyrnLanguage::English);
}

}  // namespace

/*
 * Exercises the path a configuration sheet takes: CsvReader::Parse splits text into raw cells,
 * ParseCsv keys the rows by name, ApplySheet turns the cells into typed fields of a
 * NuvoKitGameConfig, and ExportText writes a record back as a sheet. Early tests call these steps
 * on local records. Later fixtures run the whole import and export against the default record and
 * the SDK's live record, judging them by return values, log counts and the record afterwards. Two
 * rules run through the tests: cells keep their quotes until a value is applied, and an import
 * changes all its fields or none. The closing tests check the enemy keys held in the
 * levels_difficulty text.
 */
#include "persistence/remote/nuvokit_default_config_importer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/model/null_zombie_keys_check.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "persistence/remote/csv_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace {

using NuvoKit::NuvoKitGameConfig;
using Persistence::ConfigData;
using Persistence::CsvReader;
using Importer = Persistence::NuvoKitDefaultConfigImporter;
using Rows = std::vector<std::vector<std::string>>;

// The reader finds cell borders but does not decode cells, so quotes and doubled quotes come back
// as they stood. ParseCsv, ApplySheet and the export rely on this raw form.
TEST(CsvReader, KeepsCellsAsWrittenAndSplitsOnlyOutsideQuotes) {
    struct Case {
        const char* name;
        const char* text;
        Rows rows;
    };
    // Some borders worth keeping in mind: ",a,," is four cells, since every comma starts a new
    // one; a final line end adds no empty row; and a quote opens a quoted cell only as its first
    // character, so b"c is ordinary text.
    const std::vector<Case> cases = {
        {"plain", "a,b,c\nd,e,f", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"quoted delimiter", R"(a,"x,y",c)", {{"a", R"("x,y")", "c"}}},
        {"doubled quotes stay", R"(a,"{""k"":1,""l"":2}")", {{"a", R"("{""k"":1,""l"":2}")"}}},
        {"line break inside quotes", "a,\"x\ny\"\r\nb", {{"a", "\"x\ny\""}, {"b"}}},
        {"CR LF, CR and a final line end", "a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
        {"empty lines skipped", "\n\na,b\n\n\nc\n", {{"a", "b"}, {"c"}}},
        {"empty cells", ",a,,", {{"", "a", "", ""}}},
        {"a quote inside an unquoted cell is a character", R"(a,b"c,{"k":1})", {{"a", "b\"c", "{\"k\":1}"}}},
        {"empty quoted cell", R"("",x)", {{R"("")", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvReader::Parse(c.text), c.rows);
    }
}

// A quoted cell must close and be followed directly by a delimiter or a line end. Otherwise the
// parse throws and returns no partial rows.
TEST(CsvReader, RefusesAnUnclosedQuoteAndTextAfterAClosingQuote) {
    EXPECT_THROW(CsvReader::Parse("a,b\nc,\"open,d\n"), Persistence::CsvError);
    EXPECT_THROW(CsvReader::Parse(R"(a,"x"y,c)"), Persistence::CsvError);
    try {
        CsvReader::Parse("a\nb\n\"never closed");
    } catch (const Persistence::CsvError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
}

// Six cells is a minimum. The seventh cell, "extra", is dropped without an error, while a row of
// five throws.
TEST(NuvoKitDefaultConfigImporter, ParseCsvTakesEveryRowOfSixCellsByName) {
    auto sheet = Importer::ParseCsv("name,type,value,min,max,comment\nis_sounds_enabled,INT,1,0,1,on,extra\n");
    // The header line is not special: it has six cells, so it is stored under the key "name" and
    // makes the second entry.
    ASSERT_EQ(sheet.size(), 2u);
    const ConfigData& row = sheet.at("is_sounds_enabled");
    EXPECT_EQ(row.fieldType, "INT");
    EXPECT_EQ(row.fieldValue, "1");
    EXPECT_EQ(row.minValue, "0");
    EXPECT_EQ(row.maxValue, "1");
    EXPECT_EQ(row.comment, "on");
    EXPECT_THROW(Importer::ParseCsv("a,INT,1,0,1\n"), std::runtime_error);
    // A repeated name is an error even though both rows are well formed; neither the first nor the
    // last wins.
    EXPECT_THROW(Importer::ParseCsv("a,INT,1,0,1,\na,INT,2,0,1,\n"), std::runtime_error);
    // A CSV syntax error also reaches the caller as std::runtime_error, so one catch type covers
    // both malformed text and bad rows.
    EXPECT_THROW(Importer::ParseCsv("a,INT,\"1,0,1,\n"), std::runtime_error);
}

// Parsing can throw before ApplySheet is entered, so an expectation around the pair covers the
// errors of both steps.
std::map<std::string, ConfigData> Sheet(const std::string& csv) { return Importer::ParseCsv(csv); }

// The type cell picks the conversion. JSON and TEXT cells lose their outer quotes and have doubled
// quotes halved, but only if they start with a quote; INT cells are also trimmed and may carry a
// sign.
TEST(NuvoKitDefaultConfigImporter, ValuesByTheirTypes) {
    NuvoKitGameConfig config;
    Importer::ApplySheet(Sheet("name,type,value,min,max,comment\n"
                               "vip_remote_info,JSON,\"{\"\"price\"\":5,\"\"days\"\":7}\",,,\n"
                               "skills_configs,TEXT,{\"a\":1},,,\n"
                               "spells_configs,TEXT,\"\"\"quoted\"\"\",,,\n"
                               "is_sounds_enabled,INT, +7 ,0,1,\n"
                               "mission_number_for_can_delete_from_backpack,INT,-3,,,\n"
                               "is_try_craft_button_enabled,INT,\"12\",,,\n"
                               "should_stack_fire_modificator,BOOL,0,,,\n"),
                         config);
    EXPECT_EQ(config.vip_remote_info, R"({"price":5,"days":7})");
    EXPECT_EQ(config.skills_configs, R"({"a":1})");  // no leading quote: unchanged
    EXPECT_EQ(config.spells_configs, R"("quoted")");
    // The cell is " +7 " with limits 0 and 1, and 7 is still stored: min and max are carried as
    // notes and not enforced on import.
    EXPECT_EQ(config.is_sounds_enabled, 7);
    EXPECT_EQ(config.mission_number_for_can_delete_from_backpack, -3);
    EXPECT_EQ(config.is_try_craft_button_enabled, 12);
    // The BOOL row holds 0, so the 1 seen here is the record's default, left alone without an
    // exception.
    EXPECT_EQ(config.should_stack_fire_modificator, 1);  // an unknown type leaves the field
    EXPECT_EQ(config.levels_difficulty, "");             // not in the sheet: kept
}

// Each bad row sits between good ones, so a record written field by field before validation
// finished would show "after" or "{}" in the checks below.
TEST(NuvoKitDefaultConfigImporter, AnImportAppliesEveryRowOrNone) {
    struct Case {
        const char* name;
        const char* badRow;
    };
    // The first six rows parse and fail on their values; 3000000000, for instance, exceeds the
    // 32-bit maximum of 2147483647. The last two already fail in ParseCsv: one has three cells,
    // the other repeats the skills_configs row of the good part.
    const Case cases[] = {
        {"not an integer", "is_sounds_enabled,INT,one,,,"},
        {"out of the 32-bit range", "is_sounds_enabled,INT,3000000000,,,"},
        {"INT for a text", "vip_remote_info,INT,1,,,"},
        {"FLOAT for an integer", "is_sounds_enabled,FLOAT,1.5,,,"},
        {"TEXT for an integer", "is_sounds_enabled,TEXT,1,,,"},
        {"JSON for an integer", "is_sounds_enabled,JSON,1,,,"},
        {"a short row", "is_sounds_enabled,INT,1"},
        {"a name twice", "skills_configs,TEXT,again,,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NuvoKitGameConfig config;
        config.skills_configs = "before";
        // The good rows come first, in the record's order and the sheet's.
        const std::string csv = std::string("level_locations_infos,JSON,{},,,\n") + "skills_configs,TEXT,after,,,\n" +
                                c.badRow + "\n" + "items_values_list,JSON,[],,,\n";
        EXPECT_THROW(Importer::ApplySheet(Sheet(csv), config), std::runtime_error);
        EXPECT_EQ(config.level_locations_infos, "");
        EXPECT_EQ(config.skills_configs, "before");
        EXPECT_EQ(config.is_sounds_enabled, 0);
        EXPECT_EQ(config.items_values_list, "");
    }
}

// A value is quoted only where the format needs it: a comma, a line break or a leading quote. Thus
// {"a":1} is written bare, while {"price":5,"days":7} is wrapped and its inner quotes doubled.
TEST(NuvoKitDefaultConfigImporter, ExportLabelsAndQuotesEveryField) {
    NuvoKitGameConfig config;
    config.vip_remote_info = R"({"price":5,"days":7})";
    config.skills_configs = R"({"a":1})";
    config.items_values_list = R"([{"k":"x"}])";
    config.spells_configs = "word";
    config.level_locations_infos = "multi\nline";
    config.cartoon_remote_config = R"("lead)";
    config.is_sounds_enabled = 1;
    // The old sheet supplies min, max and comment for a field of the same name. The comment is
    // given in raw cell form, quotes included, and goes out unchanged rather than being quoted a
    // second time.
    std::map<std::string, ConfigData> old = {{"is_sounds_enabled", {"INT", "1", "0", "1", "\"sounds, on\""}}};

    const std::string text = Importer::ExportText(config, old);
    Rows rows = CsvReader::Parse(text);
    // One header row and 53 field rows. The number follows the record, so adding or removing an
    // exported field changes it.
    ASSERT_EQ(rows.size(), 54u);
    EXPECT_EQ(rows[0], CsvReader::Parse(Importer::EXPORT_HEADER)[0]);
    std::map<std::string, std::vector<std::string>> byName;
    std::vector<std::string> order;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 8u) << i;
        // In the export form the name is cell 5, the value cell 6 and the type cell 7, unlike the
        // import form, which starts with name, type and value.
        byName[rows[i][5]] = rows[i];
        order.push_back(rows[i][5]);
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.front(), "backpack_interactions_remote_settings");

    // min, max, comment, project, version, name, value, type
    EXPECT_EQ(byName["vip_remote_info"], (std::vector<std::string>{"0", "0", "", "0", "0", "vip_remote_info",
                                                                   R"("{""price"":5,""days"":7}")", "JSON"}));
    EXPECT_EQ(byName["skills_configs"][6], R"({"a":1})");
    EXPECT_EQ(byName["skills_configs"][7], "JSON");
    EXPECT_EQ(byName["items_values_list"][7], "JSON");
    EXPECT_EQ(byName["spells_configs"][7], "TEXT");
    EXPECT_EQ(byName["mission_chapters_list"][6], "");
    EXPECT_EQ(byName["mission_chapters_list"][7], "TEXT");
    EXPECT_EQ(byName["level_locations_infos"][6], "\"multi\nline\"");
    // The value is one quote followed by lead. Written bare, it would read back as an unclosed
    // quoted cell, so it is wrapped and its quote doubled, giving three quotes in front.
    EXPECT_EQ(byName["cartoon_remote_config"][6], R"("""lead")");
    EXPECT_EQ(byName["is_sounds_enabled"],
              (std::vector<std::string>{"0", "1", "\"sounds, on\"", "0", "0", "is_sounds_enabled", "1", "INT"}));
    EXPECT_EQ(byName["should_stack_fire_modificator"][6], "1");
}

// Guards the pairing of export quoting with import unquoting: commas, CR LF, inner quotes and a
// leading quote must all survive the trip.
TEST(NuvoKitDefaultConfigImporter, ExportedValuesReadBackUnchanged) {
    NuvoKitGameConfig config;
    config.vip_remote_info = R"({"price":5,"names":["a","b"]})";
    config.level_locations_infos = "multi\r\nline, with \"quotes\"";
    config.cartoon_remote_config = R"("lead)";
    config.spells_configs = R"(a "b" c)";
    config.is_swap_survivors_interactions = -12;
    Rows rows = CsvReader::Parse(Importer::ExportText(config, {}));
    // Rows of the import form: name, type, value and three free cells.
    std::string csv;
    // Starts at 1 to leave out the export header. The raw cells can be joined with commas as they
    // are, because the parser kept their quoting.
    for (std::size_t i = 1; i < rows.size(); ++i) csv += rows[i][5] + "," + rows[i][7] + "," + rows[i][6] + ",,,\n";
    NuvoKitGameConfig back;
    // A value unlike the default of 1, so the final check shows that the exported row really
    // overwrote the field.
    back.should_stack_fire_modificator = 5;
    Importer::ApplySheet(Sheet(csv), back);
    EXPECT_EQ(back.vip_remote_info, config.vip_remote_info);
    EXPECT_EQ(back.level_locations_infos, config.level_locations_infos);
    EXPECT_EQ(back.cartoon_remote_config, config.cartoon_remote_config);
    EXPECT_EQ(back.spells_configs, config.spells_configs);
    EXPECT_EQ(back.is_swap_survivors_interactions, -12);
    EXPECT_EQ(back.should_stack_fire_modificator, 1);
}

// The label depends on the shape of the text: a matching pair of brackets makes it JSON, also when
// seen through the outer quotes of a CSV cell. A lone "{" or an empty text is TEXT.
TEST(NuvoKitDefaultConfigImporter, TextTypeLabels) {
    struct Case {
        const char* value;
        const char* label;
    };
    const Case cases[] = {
        {R"({"a":1})", "JSON"}, {R"("{""a"":1,""b"":2}")", "JSON"},
        {"[1,2]", "JSON"},      {"word", "TEXT"},
        {"", "TEXT"},           {"{", "TEXT"},
        {R"("x,y")", "TEXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(Importer::TextTypeLabel(c.value), c.label) << c.value;
}

// Points the content root at a fixture folder, against which the sheet paths in these tests are
// resolved.
class ConfigVersionsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
    }
};

TEST_F(ConfigVersionsTest, LoadOnlyFromInsideTheContentFolder) {
    auto sheet = Importer::ParseScvByPath("DefaultConfigVersions/sounds_off", true);
    EXPECT_EQ(sheet.at("is_sounds_enabled").fieldValue, "0");
    NuvoKitGameConfig config;
    Importer::ApplySheet(sheet, config);
    EXPECT_EQ(config.vip_remote_info, R"({"price":5,"days":7})");

    // The first path leads back to the very sheet loaded above and is still refused, so a leading
    // ".." is rejected even when the target lies inside. The others climb out, are absolute, are
    // empty, or name a missing sheet.
    for (const char* path : {"../content_remote/DefaultConfigVersions/sounds_off", "DefaultConfigVersions/../../x",
                             "/etc/passwd", "", "DefaultConfigVersions/absent"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Importer::ParseScvByPath(path, true), std::runtime_error);
    }
}

// The path text here is harmless and passes any check on ".." alone, so the importer has to
// compare the resolved location with the content root.
TEST_F(ConfigVersionsTest, ASymbolicLinkOutOfTheContentFolderIsRefused) {
    Testing::TempDir outside;
    std::ofstream(outside / "sounds_off.csv") << "is_sounds_enabled,INT,0,0,1,\n";
    Testing::TempDir pack;
    std::filesystem::create_directory_symlink(outside.path(), pack / "DefaultConfigVersions");
    Engine::Resources::SetContentRoot(pack.path());
    try {
        Importer::ParseScvByPath("DefaultConfigVersions/sounds_off", true);
        FAIL() << "read through the link";
    } catch (const std::runtime_error& e) {
        // Checks the reason as well, since a plain "file not found" would also be a
        // std::runtime_error and would hide a lost link check.
        EXPECT_NE(std::string(e.what()).find("leads out of the content folder"), std::string::npos) << e.what();
    }
}

// The import and export on the records they serve: the default record of
// the settings asset and the SDK's live record.
class ConfigImportTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
    }
    // Both texts set is_sounds_enabled to 1 in a valid first row. In BAD the second row gives a
    // text field the type INT, so a partly applied import would show up as that 1.
    static constexpr const char* GOOD =
        "is_sounds_enabled,INT,1,0,1,\nvip_remote_info,JSON,\"{\"\"a\"\":1,\"\"b\"\":2}\",,,\n";
    static constexpr const char* BAD = "is_sounds_enabled,INT,1,0,1,\nvip_remote_info,INT,x,,,\n";
};

// The second argument selects the target: true writes the default record, false the SDK's live
// one.
TEST_F(ConfigImportTest, IntoTheDefaultRecordAllOrNothing) {
    NuvoKit::NuvoKitDefaultConfig::DefaultConfig().spells_configs = "kept";
    EXPECT_TRUE(Importer::ImportCsvFromText(GOOD, true, true));
    EXPECT_EQ(NuvoKit::NuvoKitDefaultConfig::DefaultConfig().is_sounds_enabled, 1);
    EXPECT_EQ(NuvoKit::NuvoKitDefaultConfig::DefaultConfig().vip_remote_info, R"({"a":1,"b":2})");
    EXPECT_EQ(NuvoKit::NuvoKitDefaultConfig::DefaultConfig().spells_configs, "kept");
    EXPECT_EQ(CountLogsContaining("Import complete success"), 1);

    // Reset to 0 so that the valid first row of BAD would be noticed if it were applied.
    NuvoKit::NuvoKitDefaultConfig::DefaultConfig().is_sounds_enabled = 0;
    EXPECT_FALSE(Importer::ImportCsvFromText(BAD, true, false));
    EXPECT_EQ(NuvoKit::NuvoKitDefaultConfig::DefaultConfig().is_sounds_enabled, 0);
    // Logs add up over the test, so a count still at 1 means the failed import did not report
    // success.
    EXPECT_EQ(CountLogsContaining("Import complete success"), 1);
    EXPECT_EQ(CountLogsContaining("Import failed, nothing was imported"), 1);
    EXPECT_EQ(NuvoKit::NuvoKitSdk::GameConfig(), nullptr);  // the live record is not touched
}

TEST_F(ConfigImportTest, IntoTheLiveRecordWhichTheSdkThenHolds) {
    NuvoKit::NuvoKitGameConfig live;
    live.skills_configs = "live";
    NuvoKit::NuvoKitSdk::SetGameConfig(live);
    EXPECT_TRUE(Importer::ImportCsvFromText(GOOD, false, false));
    // The result is read back from the SDK and not from the local variable, which only seeded the
    // live record.
    ASSERT_NE(NuvoKit::NuvoKitSdk::GameConfig(), nullptr);
    EXPECT_EQ(NuvoKit::NuvoKitSdk::GameConfig()->is_sounds_enabled, 1);
    EXPECT_EQ(NuvoKit::NuvoKitSdk::GameConfig()->skills_configs, "live");
    EXPECT_EQ(NuvoKit::NuvoKitDefaultConfig::DefaultConfig().is_sounds_enabled, 0);

    // Puts a valid change ahead of the failing rows; "live" must survive it.
    EXPECT_FALSE(Importer::ImportCsvFromText("skills_configs,TEXT,changed,,,\n" + std::string(BAD), false, false));
    EXPECT_EQ(NuvoKit::NuvoKitSdk::GameConfig()->skills_configs, "live");
}

TEST_F(ConfigImportTest, AConfigurationVersionFromTheContent) {
    // No live record is set in this test, yet the import succeeds and the SDK has one afterwards.
    // A missing live record is therefore not an error.
    EXPECT_TRUE(Importer::ImportCsvFromFile("DefaultConfigVersions/sounds_off", false, false, true));
    EXPECT_EQ(NuvoKit::NuvoKitSdk::GameConfig()->vip_remote_info, R"({"price":5,"days":7})");

    // Drops the success message of the import above, which would otherwise spoil the zero count
    // below.
    ClearLogs();
    for (const char* path : {"DefaultConfigVersions/../../content_basic/x", "/tmp/x", "DefaultConfigVersions/none"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Importer::ImportCsvFromFile(path, true, false, true));
    }
    EXPECT_EQ(CountLogsContaining("Import failed"), 3);
    EXPECT_EQ(CountLogsContaining("Import complete success"), 0);
    // An empty path returns false but logs no error, so the count stays at the three from the
    // loop.
    EXPECT_FALSE(Importer::ImportCsvFromFile("", true, false, true));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
}

// ImportFromConfig fills the default record, and ExportCsv then writes that record. The first path
// names the old sheet that supplies the notes, the second the file to save.
TEST_F(ConfigImportTest, ExportWritesTheDefaultRecordWithTheOldSheetsNotes) {
    Testing::TempDir dir;
    std::ofstream(dir / "old.csv") << "is_sounds_enabled,INT,1,0,1,\"sounds, music\"\n";
    NuvoKit::NuvoKitGameConfig config;
    config.is_sounds_enabled = 1;
    config.vip_remote_info = R"({"a":1})";
    Importer::ImportFromConfig(config);
    Importer::ExportCsv((dir / "old.csv").string(), (dir / "new.csv").string());
    EXPECT_EQ(CountLogsContaining("Export complete"), 1);
    std::ifstream in(dir / "new.csv");
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(),
              Importer::ExportText(config, Importer::ParseCsv("is_sounds_enabled,INT,1,0,1,\"sounds, music\"\n")));
    // The note keeps its quotes exactly once in the written row, so its comma does not split the
    // cell.
    EXPECT_NE(written.str().find("0,1,\"sounds, music\",0,0,is_sounds_enabled,1,INT\n"), std::string::npos);
    EXPECT_NE(written.str().find("0,0,,0,0,vip_remote_info,{\"a\":1},JSON\n"), std::string::npos);

    // Without a save path nothing is written, and the export says so all the same.
    Importer::ExportCsv("", "");
    EXPECT_EQ(CountLogsContaining("Export complete"), 2);
    // An old sheet that does not read stops it.
    Importer::ExportCsv((dir / "absent.csv").string(), (dir / "other.csv").string());
    EXPECT_EQ(CountLogsContaining("Export failed"), 1);
    // A failed export leaves no file at the save path, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "other.csv"));
}

class NullZombieKeysTest : public Testing::PlatformTest {};

// The check reads levels_difficulty as JSON and asks the given predicate about each preset's key.
// Of three presets p1 is known, while p2 and p9, whose key is empty, give one error each, naming
// level and preset.
TEST_F(NullZombieKeysTest, LogsEveryPresetWhoseKeyNamesNoEnemy) {
    NuvoKitGameConfig config;
    // Optional parts are left out on purpose: p2 has no isActive and town_2 has no looting
    // objects, and both must still be checked.
    config.levels_difficulty = R"({"infos":[
        {"levelLink":{"levelKey":"forest_1"},"lootingObjectsRemoteInfos":[{"id":"box"}],
         "enemyPresetRemoteInfos":[{"id":"p1","isActive":true,"enemyType":{"unitKey":"zombie_usual"}},
                                   {"id":"p2","enemyType":{"unitKey":"zombie_gone"}}]},
        {"levelLink":{"levelKey":"town_2"},
         "enemyPresetRemoteInfos":[{"id":"p9","enemyType":{"unitKey":""}}]}]})";
    auto known = [](const Level::EnemyTypeKey& key) { return key.unitKey == "zombie_usual"; };
    Persistence::CheckNullZombieKeys(config, known);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(CountLogsContaining("Level forest_1 has null zombie key p2"), 1);
    EXPECT_EQ(CountLogsContaining("Level town_2 has null zombie key p9"), 1);
}

TEST_F(NullZombieKeysTest, AnEmptyTextChecksNothingAndAnUnreadableOneIsOneError) {
    NuvoKitGameConfig config;
    // Refuses every key, so any preset that was looked at would log an error; the zero count then
    // shows that none was.
    auto none = [](const Level::EnemyTypeKey&) { return false; };
    Persistence::CheckNullZombieKeys(config, none);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    // Text that does not parse is logged once and not thrown to the caller.
    config.levels_difficulty = "{not json";
    Persistence::CheckNullZombieKeys(config, none);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining(" have error json info "), 1);
}

}  // namespace

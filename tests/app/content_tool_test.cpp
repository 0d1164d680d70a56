// The content tool as a process on copies of a fixture content folder:
// fill lists the level's controllers (keeping the authored order), fills
// the save controller's list and gives repeated and empty keys new unique
// ones (the first holder keeps its key); a second run changes nothing;
// check agrees; paths outside the folder and files that do not parse are
// one error each and write nothing. export prints a level's remote record
// (a golden file), paste of that record changes nothing, and paste of a
// changed record writes the activity and fields it changed, after which
// export gives the changed record back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// What one run of the tool left behind. A code of -1 means that the process did not start or did
// not end by exiting, so it can't be mistaken for an exit code, which is never negative.
struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Every test works on its own copy of the fixture content, so the tool may really write files and
// the tests can compare bytes before and after without touching the fixtures themselves.
class ContentToolTest : public ::testing::Test {
public:
    void SetUp() override {
        content = folder / "content";
        fs::copy(FixturesDir() / "content_tool", content, fs::copy_options::recursive);
    }
    // Joins args into a shell command line as they are, so spaces in them separate words and a
    // caller writes a command the way it would be typed. Blocks until the tool has ended.
    ToolRun Run(const std::string& args) {
        const fs::path errFile = folder / "err.txt";
        // popen hands back one stream only. Standard error goes to a file instead, which keeps the
        // two apart: the tests check that errors land in err and that out stays empty.
        const std::string command =
            std::string(HF_CONTENT_TOOL) + " --content " + content.string() + " " + args + " 2> " + errFile.string();
        ToolRun run;
        std::FILE* out = ::popen(command.c_str(), "r");
        // The failure is not fatal here, but the returned code is still -1, so a caller that
        // expects an exit code fails as well.
        if (out == nullptr) {
            ADD_FAILURE() << command << " does not start";
            return run;
        }
        char buffer[4096];
        // Reads until fread gives 0 bytes, so the output is drained before pclose and the tool
        // can't stall on a full pipe. Appending by length keeps zero bytes too.
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) run.out.append(buffer, got);
        const int status = ::pclose(out);
        // pclose gives a wait status, not an exit code. WEXITSTATUS means something only after a
        // normal exit, so a tool killed by a signal becomes -1.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose: by then the tool has ended and the file is complete. Each run's
        // redirection truncates the file, so nothing of an earlier run is left in it.
        run.err = ReadFileBytes(errFile);
        return run;
    }
    fs::path Level() const { return content / "templates" / "levels" / "FixtureLevel.json"; }
    Json ReadLevel() const { return Json::parse(ReadFileBytes(Level())); }
    // Follows child indexes down from the level's root, then picks a component there: {0, 0} with
    // index 0 is children[0].children[0].components[0]. The path must exist, because a const Json
    // can't add what is missing. The result points into level, which has to outlive it.
    static const Json& Component(const Json& level, std::initializer_list<int> childPath, int index = 0) {
        const Json* node = &level;
        for (int child : childPath) node = &(*node)["children"][static_cast<std::size_t>(child)];
        return (*node)["components"][static_cast<std::size_t>(index)];
    }

    TempDir folder;
    fs::path content;
};

TEST_F(ContentToolTest, FillListsControllersFillsListsAndMakesKeysUniqueOnce) {
    const ToolRun first = Run("fill levels/FixtureLevel");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("levels/FixtureLevel: written"), std::string::npos) << first.out;
    const Json level = ReadLevel();

    // The listed controller keeps its place; the other follows, given an id.
    const Json& movement = Component(level, {0}, 0);
    // Fatal, because the expected list below is built from this id.
    ASSERT_TRUE(movement.contains("id"));
    // Arrays compare in order, so this checks the places as well as the members: the authored
    // save_objects first, the added controller second.
    EXPECT_EQ(level["components"][0]["fields"]["levelControllers"],
              Json::parse(R"([{"$ref": "save_objects"}, {"$ref": ")" + movement["id"].get<std::string>() + R"("}])"));

    // The save controller lists the health component below it.
    const Json& generator = Component(level, {0, 0});
    const Json& save = Component(level, {0}, 1);
    ASSERT_TRUE(generator.contains("id"));
    EXPECT_EQ(save["fields"]["saveHealthUnitsComponents"],
              Json::parse(R"([{"$ref": ")" + generator["id"].get<std::string>() + R"("}])"));

    // Keys: the first "crate" stays, the repeated and the empty one are new.
    std::set<std::string> keys;
    // Returns the key and also records it in keys, so the size check below is right only after all
    // four calls. A missing saveKey reads as an empty one.
    auto key = [&](std::initializer_list<int> path) {
        const std::string k = Component(level, path)["fields"].value("saveKey", "");
        keys.insert(k);
        return k;
    };
    EXPECT_EQ(key({0, 0}), "generator");
    EXPECT_EQ(key({1, 0}), "crate");
    const std::string b = key({1, 1});
    const std::string c = key({1, 2});
    EXPECT_FALSE(b.empty());
    EXPECT_FALSE(c.empty());
    // Four calls went in, so four members mean that no two keys are equal. Had the second crate
    // kept its key, there would be three.
    EXPECT_EQ(keys.size(), 4u) << "every key is unique";

    // The barrel takes its key from its own template: reported, not written.
    EXPECT_NE(first.err.find("warning: the key \"generator\" of \"Barrel\""), std::string::npos) << first.err;
    // Still no components on the level's own entry for the barrel, so fill added no key of its own
    // there.
    EXPECT_FALSE(level["children"][1]["children"][3].contains("components"));

    // Bytes are compared, not parsed values, so a second run that only changed spacing or field
    // order would fail too.
    const std::string written = ReadFileBytes(Level());
    const ToolRun second = Run("fill levels/FixtureLevel");
    EXPECT_EQ(second.code, 0);
    EXPECT_NE(second.out.find("unchanged"), std::string::npos) << second.out;
    EXPECT_EQ(ReadFileBytes(Level()), written) << "a second run changes nothing";

    // The same command exits with 1 on the untouched folder, as the next test shows, so 0 here
    // means the one fill settled everything that check reports.
    const ToolRun check = Run("check");
    EXPECT_EQ(check.code, 0) << check.out;
}

// Check tells its result by exit code, 1 when there is something to change, and prints the places
// to standard output, not to standard error.
TEST_F(ContentToolTest, CheckPrintsWhatFillWouldChangeAndWritesNothing) {
    const std::string before = ReadFileBytes(Level());
    const ToolRun check = Run("check");
    EXPECT_EQ(check.code, 1);
    // A place is the level's path, then the JSON path of the field inside the file; /components/0
    // is the first component on the level's root.
    EXPECT_NE(check.out.find("levels/FixtureLevel: /components/0/fields/levelControllers"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("fields/saveKey"), std::string::npos) << check.out;
    EXPECT_EQ(ReadFileBytes(Level()), before);
}

TEST_F(ContentToolTest, BadPathsAndFilesAreOneErrorAndWriteNothing) {
    const fs::path outside = folder / "outside.json";
    {
        // The file outside is a full copy of the good level, so its refusal is about where it lies
        // and not about what it holds. It is closed before the first run, so the tool sees all of
        // it.
        std::FILE* f = std::fopen(outside.c_str(), "w");
        std::fputs(ReadFileBytes(Level()).c_str(), f);
        std::fclose(f);
    }
    // The link's own path lies inside the content folder; only its target is outside. This case
    // fails if the tool looks at the path's text alone.
    fs::create_symlink(outside, content / "templates" / "levels" / "Linked.json");
    struct Case {
        std::string args;
        std::string named;
    };
    // Level names are relative to templates and have no .json. From content/templates,
    // ../../outside therefore leads to the real outside.json, and the row tests the refusal and
    // not a missing file. The later rows are a file that does not parse, a missing one, and a
    // template that is not a level.
    const Case cases[] = {
        {"fill ../../outside", "../../outside"},        {"fill " + outside.string(), outside.string()},
        {"fill levels/Linked", "levels/Linked"},        {"fill broken/Broken", "broken/Broken.json"},
        {"fill levels/Missing", "levels/Missing.json"}, {"fill props/Barrel", "not a level"},
    };
    const std::string before = ReadFileBytes(Level());
    const std::string outsideBefore = ReadFileBytes(outside);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.code, 1);
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        // One newline in all: the error is a single finished line with no second message after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_EQ(ReadFileBytes(Level()), before);
    EXPECT_EQ(ReadFileBytes(outside), outsideBefore);
    // A command the tool does not know exits with 2, apart from the 1 of a known command that
    // failed.
    EXPECT_EQ(Run("frobnicate").code, 2);
}

class ContentToolRecordTest : public ContentToolTest {
public:
    fs::path RemoteLevel() const { return content / "templates" / "remote" / "RemoteLevel.json"; }
    // Puts the record beside the content folder, not in it, so it is never part of the content
    // under test. Returns the full path, ready for the command line.
    fs::path WriteRecord(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        WriteFileBytes(path, text);
        return path;
    }
    // Finds the first direct child with this name, so the tests don't depend on the order of the
    // children. A child without a name is passed over.
    static const Json& Child(const Json& level, const std::string& name) {
        for (const Json& child : level["children"])
            if (child.value("name", "") == name) return child;
        // Static, so that the reference returned after a failed search stays valid.
        static const Json none;
        ADD_FAILURE() << "no child " << name;
        return none;
    }
};

TEST_F(ContentToolRecordTest, ExportGivesTheLevelsRecordAndPastingItBackChangesNothing) {
    const ToolRun exported = Run("export remote/RemoteLevel");
    ASSERT_EQ(exported.code, 0) << exported.err;
    ExpectGolden("golden/content_tool_remote_level.json", exported.out);

    const std::string before = ReadFileBytes(RemoteLevel());
    // The exported text goes back byte for byte, without a parse and dump in between.
    const ToolRun paste = Run("paste remote/RemoteLevel " + WriteRecord("record.json", exported.out).string());
    ASSERT_EQ(paste.code, 0) << paste.err;
    EXPECT_NE(paste.out.find("remote/RemoteLevel: unchanged"), std::string::npos) << paste.out;
    EXPECT_EQ(ReadFileBytes(RemoteLevel()), before);
}

TEST_F(ContentToolRecordTest, PasteWritesWhatTheRecordChangesAndExportGivesItBack) {
    Json record = Json::parse(Run("export remote/RemoteLevel").out);
    // The references below point into record, so each edit changes it in place. The push to
    // enemyPresetRemoteInfos may move that array's entries, which is why it comes after the last
    // use of zombieA and zombieB.
    Json& info = record["infos"][0];
    Json& zombieA = info["enemyPresetRemoteInfos"][0];
    // Entries are picked by index, so each id is asserted before the edits: a reordered export
    // stops the test here and does not change the wrong object.
    ASSERT_EQ(zombieA["id"], "remote_zombie_a");
    zombieA["isActive"] = false;
    zombieA["enemyType"]["unitKey"] = "zombie_axe";
    zombieA["enemySkin"]["index"] = 3;
    zombieA["overridingData"][0]["data"]["speed"] = 7;
    Json& zombieB = info["enemyPresetRemoteInfos"][1];
    ASSERT_EQ(zombieB["id"], "remote_zombie_b");
    zombieB["isActive"] = true;
    Json& chest = info["lootingObjectsRemoteInfos"][0];
    ASSERT_EQ(chest["id"], "remote_chest");
    chest["items"][0]["itemAmount"] = 5;
    chest["items"].push_back(Json::parse(
        R"({"itemKey": "ammo", "itemAmount": 1, "itemType": 0, "additionalData": "", "isCrafted": false})"));
    Json& door = info["fixableObjectsRemoteInfos"][0];
    ASSERT_EQ(door["id"], "remote_door");
    door["isActive"] = false;
    door["shouldOpenOnlyAfterInteraction"] = true;
    door["shouldUnlockLockedObjects"] = false;
    door["itemsToFix"][0]["itemAmount"] = 4;
    Json& note = info["noteObjectRemoteInfos"][0];
    ASSERT_EQ(note["id"], "remote_note");
    note["isActive"] = false;
    Json& blackout = info["blackoutRemoteInfos"][0];
    ASSERT_EQ(blackout["id"], "remote_blackout");
    blackout["isActive"] = true;
    // An entry that names no object of the level changes nothing.
    info["enemyPresetRemoteInfos"].push_back(Json::parse(R"({"id": "nobody", "isActive": false})"));

    const ToolRun paste = Run("paste remote/RemoteLevel " + WriteRecord("changed.json", record.dump(2)).string());
    ASSERT_EQ(paste.code, 0) << paste.err;
    EXPECT_NE(paste.out.find("remote/RemoteLevel: written"), std::string::npos) << paste.out;

    const Json level = Json::parse(ReadFileBytes(RemoteLevel()));
    const Json& a = Child(level, "ZombieA");
    // The default is the opposite of what is expected, so a missing active field fails the check.
    // The other active checks do the same.
    EXPECT_EQ(a.value("active", true), false);
    // The record and the level file name things differently: enemyType becomes enemyTypeKey here,
    // and enemySkin becomes enemySkinIndex.
    const Json& aFields = a["components"][0]["fields"];
    EXPECT_EQ(aFields["enemyTypeKey"]["unitKey"], "zombie_axe");
    EXPECT_EQ(aFields["enemySkinIndex"]["index"], 3);
    ASSERT_EQ(aFields["overridingData"].size(), 1u);
    EXPECT_EQ(aFields["overridingData"][0]["type"], "Character.Components.UnitOverridingData");
    // The record keeps these values under data; the level file has them under fields, next to the
    // type name.
    EXPECT_EQ(aFields["overridingData"][0]["fields"]["speed"], 7);
    EXPECT_EQ(aFields["saveKey"], "remote_zombie_a") << "the other fields stay";
    EXPECT_EQ(Child(level, "ZombieB").value("active", false), true);
    const Json& items = Child(level, "Chest")["components"][0]["fields"]["storedItems"];
    // One item was edited and one appended, so the pasted list replaces the stored one and is not
    // added to it.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["itemAmount"], 5);
    EXPECT_EQ(items[1]["itemKey"], "ammo");
    const Json& doorEntry = Child(level, "Door");
    EXPECT_EQ(doorEntry.value("active", true), false);
    const Json& doorFields = doorEntry["components"][0]["fields"];
    EXPECT_EQ(doorFields["shouldOpenOnlyAfterInteraction"], true);
    // The record's shouldUnlockLockedObjects arrives under this name.
    EXPECT_EQ(doorFields["shouldCheckLockableObjects"], false);
    ASSERT_EQ(doorFields["neededItems"].size(), 1u);
    EXPECT_EQ(doorFields["neededItems"][0]["itemAmount"], 4);
    EXPECT_EQ(doorFields["saveKey"], "remote_door");
    EXPECT_EQ(Child(level, "Note").value("active", true), false);
    EXPECT_EQ(Child(level, "Blackout").value("active", false), true);

    // The file reads back as content, and gives the pasted record.
    Json expected = record;
    // Index 2 is the entry for "nobody", pushed after the two zombies. Export lists objects of the
    // level, so that entry can't come back.
    expected["infos"][0]["enemyPresetRemoteInfos"].erase(2);
    const ToolRun again = Run("export remote/RemoteLevel");
    ASSERT_EQ(again.code, 0) << again.err;
    const Json back = Json::parse(again.out);
    EXPECT_EQ(back["infos"][0]["enemyPresetRemoteInfos"], expected["infos"][0]["enemyPresetRemoteInfos"]);
    EXPECT_EQ(back["infos"][0]["lootingObjectsRemoteInfos"], expected["infos"][0]["lootingObjectsRemoteInfos"]);
    for (const char* kind : {"fixableObjectsRemoteInfos", "noteObjectRemoteInfos", "blackoutRemoteInfos"})
        EXPECT_EQ(back["infos"][0][kind], expected["infos"][0][kind]) << kind;

    const std::string written = ReadFileBytes(RemoteLevel());
    // The same file again, still with the "nobody" entry, which must not count as a change either.
    const ToolRun second = Run("paste remote/RemoteLevel " + (folder / "changed.json").string());
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("unchanged"), std::string::npos) << second.out;
    EXPECT_EQ(ReadFileBytes(RemoteLevel()), written) << "a second paste changes nothing";
}

TEST_F(ContentToolRecordTest, ABadRecordIsOneErrorAndWritesNothing) {
    struct Case {
        std::string name;
        std::string text;
        std::string named;
    };
    // The rows fail at different stages: text that is cut off, valid JSON with a string where a
    // number belongs, and a readable record whose only entry is for another level, shop_01.
    const Case cases[] = {
        {"broken.json", "{\"infos\": [", "broken.json"},
        {"wrong_kind.json", R"({"infos": [{"levelLink": {"levelKey": "remote_01"}, "zombieHealthMultiplier": "x"}]})",
         "wrong_kind.json"},
        {"other_level.json", R"({"infos": [{"levelLink": {"levelKey": "shop_01"}}]})", "no record of the level"},
    };
    const std::string before = ReadFileBytes(RemoteLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Run("paste remote/RemoteLevel " + WriteRecord(c.name, c.text).string());
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
    const ToolRun missing = Run("paste remote/RemoteLevel " + (folder / "missing.json").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("missing.json"), std::string::npos) << missing.err;
    // Export refuses a path that leads out of the content folder, just as fill does.
    EXPECT_EQ(Run("export ../../outside").code, 1);
    // Compared after the last run, so it covers every failed command above.
    EXPECT_EQ(ReadFileBytes(RemoteLevel()), before);
}

}  // namespace
}  // namespace Testing

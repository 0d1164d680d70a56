// The content tool as a process on copies of a fixture content folder:
// fill lists the level's controllers (keeping the authored order), fills
// the save controller's list and gives repeated and empty keys new unique
// ones (the first holder keeps its key); a second run changes nothing;
// check agrees; paths outside the folder and files that do not parse are
// one error each and write nothing.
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

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

class ContentToolTest : public ::testing::Test {
public:
    void SetUp() override {
        content = folder / "content";
        fs::copy(FixturesDir() / "content_tool", content, fs::copy_options::recursive);
    }
    ToolRun Run(const std::string& args) {
        const fs::path errFile = folder / "err.txt";
        const std::string command =
            std::string(HF_CONTENT_TOOL) + " --content " + content.string() + " " + args + " 2> " + errFile.string();
        ToolRun run;
        std::FILE* out = ::popen(command.c_str(), "r");
        if (out == nullptr) {
            ADD_FAILURE() << command << " does not start";
            return run;
        }
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) run.out.append(buffer, got);
        const int status = ::pclose(out);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadFileBytes(errFile);
        return run;
    }
    fs::path Level() const { return content / "templates" / "levels" / "FixtureLevel.json"; }
    Json ReadLevel() const { return Json::parse(ReadFileBytes(Level())); }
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
    ASSERT_TRUE(movement.contains("id"));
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
    EXPECT_EQ(keys.size(), 4u) << "every key is unique";

    // The barrel takes its key from its own template: reported, not written.
    EXPECT_NE(first.err.find("warning: the key \"generator\" of \"Barrel\""), std::string::npos) << first.err;
    EXPECT_FALSE(level["children"][1]["children"][3].contains("components"));

    const std::string written = ReadFileBytes(Level());
    const ToolRun second = Run("fill levels/FixtureLevel");
    EXPECT_EQ(second.code, 0);
    EXPECT_NE(second.out.find("unchanged"), std::string::npos) << second.out;
    EXPECT_EQ(ReadFileBytes(Level()), written) << "a second run changes nothing";

    const ToolRun check = Run("check");
    EXPECT_EQ(check.code, 0) << check.out;
}

TEST_F(ContentToolTest, CheckPrintsWhatFillWouldChangeAndWritesNothing) {
    const std::string before = ReadFileBytes(Level());
    const ToolRun check = Run("check");
    EXPECT_EQ(check.code, 1);
    EXPECT_NE(check.out.find("levels/FixtureLevel: /components/0/fields/levelControllers"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("fields/saveKey"), std::string::npos) << check.out;
    EXPECT_EQ(ReadFileBytes(Level()), before);
}

TEST_F(ContentToolTest, BadPathsAndFilesAreOneErrorAndWriteNothing) {
    const fs::path outside = folder / "outside.json";
    {
        std::FILE* f = std::fopen(outside.c_str(), "w");
        std::fputs(ReadFileBytes(Level()).c_str(), f);
        std::fclose(f);
    }
    fs::create_symlink(outside, content / "templates" / "levels" / "Linked.json");
    struct Case {
        std::string args;
        std::string named;
    };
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
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_EQ(ReadFileBytes(Level()), before);
    EXPECT_EQ(ReadFileBytes(outside), outsideBefore);
    EXPECT_EQ(Run("frobnicate").code, 2);
}

}  // namespace
}  // namespace Testing

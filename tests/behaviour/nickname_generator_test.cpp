// The bots' nicknames with a seeded source: the limits of every name, names
// unique without regard to case until the retries run out, the plain base
// word, the year and number parts, the repeat of a seeded run, and the
// settings' content check.
#include "behaviour/bots/nickname_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "behaviour/model/bots_config.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"

namespace Testing {
namespace {

using Behaviour::NicknameGenerator;
using Behaviour::NicknameGeneratorSettings;

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Seeds the shared random source before each test, so the many draws below give the same names
// from run to run.
class NicknameGeneratorTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Random::InitState(11);
    }
    // The shipped settings.
    static NicknameGeneratorSettings Shipped() {
        // Uses EXPECT with a fallback, since ASSERT cannot be used in a function that returns a
        // value. A missing asset is still reported as a failure, but without a null dereference.
        auto* config = Engine::Resources::Load<Behaviour::BotsConfig>("BotsConfig");
        EXPECT_NE(config, nullptr);
        return config != nullptr ? config->NicknameGeneratorSettings : NicknameGeneratorSettings{};
    }
    // Every chance 0, with the given base words and one word in each other list.
    static NicknameGeneratorSettings Plain(std::vector<std::string> baseWords) {
        NicknameGeneratorSettings settings;
        settings.randomizeCaseChance = settings.shuffleChance = settings.rareNicknameChance = 0;
        settings.popularNicknameChance = settings.addYearChance = settings.addNumberChance = 0;
        settings.makeShortChance = 0;
        settings.firstNickNameSubstringsList = std::move(baseWords);
        // These three lists get a word although their chances are 0, because an empty list is a
        // content error, as the last test shows.
        settings.nickNameRareSubstringsList = {"_"};
        settings.popularPlayerNickNameAdjectives = {"Fearless"};
        settings.popularPlayerNickNameVerbs = {"Hunter"};
        return settings;
    }
};

// GetRandomName is held to both limits and to uniqueness, while GenerateRandomName, which makes a
// single candidate, is held only to the maximum length.
TEST_F(NicknameGeneratorTest, NamesKeepTheLimitsAndNeverRepeatWithoutRegardToCase) {
    NicknameGenerator generator(Shipped());
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        const std::string name = generator.GetRandomName();
        EXPECT_LE(name.size(), NicknameGenerator::MAX_LENGTH) << name;
        EXPECT_GE(name.size(), NicknameGenerator::MIN_ACCEPTED_LENGTH) << name;
        // The insertion reports false for a name already in the set. Lowering first makes two
        // spellings that differ only in case collide.
        EXPECT_TRUE(seen.insert(Lower(name)).second) << "given twice: " << name;
    }
    EXPECT_EQ(generator.GeneratedNames().size(), 300u);
    // The generator remembers names in lower case, which is what lets it compare without regard to
    // case.
    for (const std::string& remembered : generator.GeneratedNames()) EXPECT_EQ(remembered, Lower(remembered));
    // Candidates themselves may be short: only the retries keep them out.
    for (int i = 0; i < 300; ++i) EXPECT_LE(generator.GenerateRandomName().size(), NicknameGenerator::MAX_LENGTH);
}

TEST_F(NicknameGeneratorTest, WhenTheRetriesRunOutTheLastCandidateIsGivenAnyway) {
    // Two entries are needed for one usable word, because the last one in the list is never drawn.
    NicknameGenerator generator(Plain({"Goalkeeper", "ignored"}));
    EXPECT_EQ(generator.GetRandomName(), "Goalkeeper");
    EXPECT_EQ(generator.GetRandomName(), "Goalkeeper") << "the only word there is, after 100 retries";
    // Three letters are below the accepted minimum, so each try is refused although the name is
    // new.
    NicknameGenerator shortOnly(Plain({"Ace", "ignored"}));
    EXPECT_EQ(shortOnly.GetRandomName(), "Ace") << "too short, but the last candidate";
}

// The long entry is cut to its first 15 characters, 11 + 1 + 2 + 1, and the space at the end
// stays. The last entry must be missing from the result.
TEST_F(NicknameGeneratorTest, WithEveryChanceZeroANameIsABaseWordCutAndTheLastWordNeverComes) {
    NicknameGenerator generator(Plain({"Halfpipe", "Sweeper", "Grandmaster Of Ceremonies", "Never Drawn"}));
    std::set<std::string> names;
    // With 400 draws from three words, missing one of them is practically impossible, so the sets
    // can be compared exactly.
    for (int i = 0; i < 400; ++i) names.insert(generator.GenerateRandomName());
    EXPECT_EQ(names, (std::set<std::string>{"Halfpipe", "Sweeper", "Grandmaster Of "}));
}

TEST_F(NicknameGeneratorTest, YearsAndNumbersKeepTheirRanges) {
    struct Case {
        const char* name;
        // A pointer to the member lets one loop switch on a different chance in each case.
        float NicknameGeneratorSettings::*chance;
        int min;
        int max;
    };
    const Case cases[] = {
        {"year", &NicknameGeneratorSettings::addYearChance, 1985, 2009},
        {"number", &NicknameGeneratorSettings::addNumberChance, 1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NicknameGeneratorSettings settings = Plain({"Rookie", "ignored"});
        settings.*c.chance = 1.0f;
        NicknameGenerator generator(settings);
        // Both start outside the possible values, so the first number replaces them.
        int low = 1 << 30, high = -1;
        for (int i = 0; i < 3000; ++i) {
            const std::string name = generator.GenerateRandomName();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // check.
            ASSERT_EQ(name.rfind("Rookie", 0), 0u) << name;
            // The base word has six letters, so "Rookie1985" leaves "1985" to be read as the
            // number.
            const int value = std::stoi(name.substr(6));
            low = std::min(low, value);
            high = std::max(high, value);
        }
        // Equality shows that the end of the range is really reached, and 3000 draws over at most
        // 99 values make that all but certain.
        EXPECT_EQ(low, c.min);
        EXPECT_EQ(high, c.max);
    }
    for (int i = 0; i < 200; ++i) {
        const int year = std::stoi(NicknameGenerator::GenerateRandomYear());
        EXPECT_TRUE(year >= 1985 && year <= 2009) << year;
    }
}

TEST_F(NicknameGeneratorTest, ASeededRunRepeatsItsNames) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        // Seeded again before each generator is made, so both runs start from the same state.
        Engine::Random::InitState(42);
        NicknameGenerator generator(Shipped());
        for (int i = 0; i < 20; ++i) run.push_back(generator.GetRandomName());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// Written as try and catch because the text of the error matters: it must name both the asset and
// the empty list.
TEST_F(NicknameGeneratorTest, AnEmptyWordListIsAContentErrorNamingTheAsset) {
    TempDir content;
    std::filesystem::create_directories(content / "settings");
    // The stream is a temporary that closes at the end of the statement, so the whole asset is on
    // disk before it is loaded.
    std::ofstream(content / "settings/BotsConfig.json") << R"({"type": "Behaviour.BotsConfig", "fields": {
        "NicknameGeneratorSettings": {"firstNickNameSubstringsList": ["Rookie"], "nickNameRareSubstringsList": [],
                                      "popularPlayerNickNameAdjectives": ["Fearless"],
                                      "popularPlayerNickNameVerbs": ["Hunter"]}}})";
    Engine::Resources::SetContentRoot(content.path());
    try {
        Engine::Resources::LoadAsset("BotsConfig");
        ADD_FAILURE() << "no error";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("BotsConfig.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("nickNameRareSubstringsList"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Testing

// The interval-random item generator: the settings by completed runs, a
// seeded run over pre-opens that puts items into the chosen looting object,
// an armed generator that counts nothing more, a looting object that
// refuses the item, a configuration without intervals, and a dispose while
// it waits for a condition.
#include "inventory/loot/interval_random_item_generator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/actions/actions.hpp"
#include "core/conditions/basic_conditions.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/util/random.hpp"

namespace {

using FYRNCommon::Conditions::InvokedCondition;
using Inventory::IntervalInfo;
using Inventory::IntervalRandomItemGenerator;

// Hands out its list by reference. Each test declares its config before the generator, so it is
// destroyed after it.
class Config : public Inventory::IItemGeneratorConfig {
public:
    explicit Config(std::vector<IntervalInfo> infos) : infos_(std::move(infos)) {}
    const std::vector<IntervalInfo>& IntervalRandomInfos() const override { return infos_; }

private:
    std::vector<IntervalInfo> infos_;
};

// Keeps the saved state in plain fields. A test can set completed or armed before the generator is
// made, as if loaded from an earlier session, and read them afterwards.
class Saving : public Inventory::IIntervalRandomItemGeneratorSaving {
public:
    int CompletedIntervalsCount() const override { return completed; }
    void SetCompletedIntervalsCount(int value) override { completed = value; }
    bool ShouldForceGenerateItem() const override { return armed; }
    void SetShouldForceGenerateItem(bool value) override { armed = value; }
    void Save() override { ++saves; }
    Core::IntervalRandomSaveData GetSaveData() override { return random; }
    void SetSaveData(const Core::IntervalRandomSaveData& data) override { random = data; }

    int completed = 0;
    bool armed = false;
    int saves = 0;
    Core::IntervalRandomSaveData random;
};

// Takes or refuses an item as refuse says and notes each offer, so tests can see what was tried as
// well as what succeeded.
class Loot : public LevelObjects::ILootingObject {
public:
    const std::string& Key() const override { return key; }
    std::string Name() const override { return "loot"; }
    Engine::Event<ILootingObject&>& LootOpened() override { return opened; }
    bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems, const std::string& placement,
                    bool shouldAddAsStackable) override {
        addedItems.clear();
        // A refusal reports the full amount as left over: for one book that is 1, and 0 when it is
        // taken.
        notAddedAmount = refuse ? item->Amount() : 0;
        // Placement and the stackable flag go into one string, so a single comparison checks both.
        // Refused offers are noted as well.
        offered.push_back(placement + (shouldAddAsStackable ? " stackable" : ""));
        return !refuse;
    }
    bool refuse = false;
    std::vector<std::string> offered;
    std::string key = "loot";
    Engine::Event<ILootingObject&> opened;
};

Core::IntervalRandomConfig RunOf(int length, float factor = 0.0f) {
    Core::IntervalRandomConfig config;
    config.maxCountForExecute = length;
    // The entry covers the counts before the last one: for a length of 3 it is {1, 2, factor}. A
    // run of length 1 has no such counts, so it gets no entry.
    if (length > 1) config.countWithPercents = {{1, length - 1, factor}};
    return config;
}

// Holds what the generator is given by pointer, reference or captured this. Generators are locals
// of the tests, so they go before these members do.
class GeneratorTest : public Testing::PlatformTest {
protected:
    std::unique_ptr<IntervalRandomItemGenerator> Make(const Config& config) {
        IntervalRandomItemGenerator::Getters getters;
        getters.getGenerateItemConditions = [this] {
            // Each request makes a new condition and keeps it here, so the test can pass the one
            // in use. While generate_ is null, the generator has not asked.
            generate_ = std::make_shared<InvokedCondition>();
            return std::pair<IntervalRandomItemGenerator::ConditionPtr, IntervalRandomItemGenerator::ConditionPtr>(
                generate_, nullptr);
        };
        getters.createItemToLoot = [] { return std::make_shared<Testing::TestBackpackItem>("book", 1); };
        getters.getLootingObject = [this]() -> LevelObjects::ILootingObject* { return &loot_; };
        // The generator gets pointers to the fixture's own cycle_ and shouldGenerate_, so a test
        // drives it by firing those two.
        return std::make_unique<IntervalRandomItemGenerator>(
            config, saving_, IntervalRandomItemGenerator::Waiters{&cycle_, &shouldGenerate_}, getters, "spell_book_x",
            [this](LevelObjects::ILootingObject&, const IntervalRandomItemGenerator::ItemPtr& item) {
                // Both callbacks write to one list, which makes their order testable.
                events_.push_back("generated " + item->Key());
            },
            [this] { events_.push_back("reset"); });
    }

    Core::InvokedAction cycle_;
    InvokedCondition shouldGenerate_;
    std::shared_ptr<InvokedCondition> generate_;
    Saving saving_;
    Loot loot_;
    std::vector<std::string> events_;
};

TEST_F(GeneratorTest, TheSettingsFollowTheCompletedRuns) {
    const Config config({IntervalInfo(RunOf(2), 2), IntervalInfo(RunOf(3), 1), IntervalInfo(RunOf(4), 3)});
    struct Case {
        int completed;
        int index;
        int repeats;
    };
    // The repeats 2, 1 and 3 give runs 0-1 to the first entry, run 2 to the second and runs 3-5 to
    // the third. Beyond that the last entry stays and its repeats go on: 9 completed gives 9 - 3 =
    // 6.
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 2, 0}, {5, 2, 2}, {6, 2, 3}, {9, 2, 6}};
    for (const Case& c : cases) {
        // Set before Make, because the values checked below are read straight after construction.
        saving_.completed = c.completed;
        auto generator = Make(config);
        EXPECT_EQ(generator->LastGottenIntervalIndexForDebug, c.index) << c.completed;
        EXPECT_EQ(generator->LastGottenRepeatsCountForDebug, c.repeats) << c.completed;
        // The run lengths 2, 3 and 4 all differ, so the length shows which entry is in use.
        EXPECT_EQ(generator->CurrentIntervalRandomConfig().maxCountForExecute,
                  config.IntervalRandomInfos()[c.index].intervalRandomConfig.maxCountForExecute);
    }
}

TEST_F(GeneratorTest, ASeededRunOverPreOpensGeneratesOncePerRunAndCountsNothingWhileArmed) {
    // Fixes the random state, so that the run is the same each time.
    Engine::Random::InitState(7);
    const Config config({IntervalInfo(RunOf(3), 5)});
    auto generator = Make(config);
    EXPECT_EQ(generator->Placement(), "random_interval_loot_spell_book_x");
    shouldGenerate_.SetPassed(true);

    // A factor of 0: each run of three fires on its last count.
    cycle_.Invoke();
    cycle_.Invoke();
    EXPECT_FALSE(saving_.armed);
    cycle_.Invoke();
    EXPECT_TRUE(saving_.armed);
    // The run counts as completed when the generator arms, before any item has been handed over.
    EXPECT_EQ(saving_.completed, 1);
    // Armed, and with shouldGenerate_ passed, the generator has already asked for its condition to
    // generate.
    ASSERT_NE(generate_, nullptr);

    // Armed: more pre-opens count nothing.
    const Core::IntervalRandomSaveData before = saving_.random;
    cycle_.Invoke();
    cycle_.Invoke();
    EXPECT_EQ(saving_.random.currentCount, before.currentCount);

    // Passing the condition hands over the item at once: the callbacks, the offer and the cleared
    // flag are checked without a further step.
    generate_->SetPassed(true);
    EXPECT_EQ(events_, (std::vector<std::string>{"generated book", "reset"}));
    EXPECT_EQ(loot_.offered, std::vector<std::string>{"random_interval_loot_spell_book_x stackable"});
    EXPECT_FALSE(saving_.armed);
    EXPECT_EQ(generator->IntervalRandomInfo(),
              "Summary completed intervals: 1.\nInfo(0): (repeats: 1/5): currentCount: 0, wasExecuted: False, "
              "maxCountForExecute: 3");
}

TEST_F(GeneratorTest, ALootingObjectThatRefusesLeavesTheGeneratorArmed) {
    // Starts armed, so no run has to be counted first.
    saving_.armed = true;
    loot_.refuse = true;
    const Config config({IntervalInfo(RunOf(3), 1)});
    auto generator = Make(config);
    shouldGenerate_.SetPassed(true);
    generate_->SetPassed(true);
    // After a refusal neither callback is called, not even the reset.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(saving_.armed);

    loot_.refuse = false;
    shouldGenerate_.SetPassed(true);
    // generate_ is read anew here, so it is the condition the generator asked for last.
    generate_->SetPassed(true);
    EXPECT_EQ(events_, (std::vector<std::string>{"generated book", "reset"}));
}

TEST_F(GeneratorTest, WithoutIntervalsOneErrorAndNothingEverGenerates) {
    // Armed on purpose: even a pending item must not come out when there are no intervals.
    saving_.armed = true;
    const Config config({});
    auto generator = Make(config);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    shouldGenerate_.SetPassed(true);
    cycle_.Invoke();
    // Still null, so the generator did not even ask for a condition, although both signals were
    // given.
    EXPECT_EQ(generate_, nullptr);
    EXPECT_TRUE(events_.empty());
}

TEST_F(GeneratorTest, ADisposeWhileWaitingForTheConditionStopsEverything) {
    saving_.armed = true;
    const Config config({IntervalInfo(RunOf(3), 1)});
    auto generator = Make(config);
    shouldGenerate_.SetPassed(true);
    ASSERT_NE(generate_, nullptr);
    // Keeps hold of this very condition, whatever generate_ points to later, so its handlers can
    // be counted after the dispose.
    const std::shared_ptr<InvokedCondition> waiting = generate_;
    generator->Dispose();
    // A second dispose must do no harm.
    generator->Dispose();
    EXPECT_EQ(waiting->OnPassed().Count(), 0u) << "no handler is left on the dropped condition";
}

}  // namespace

#pragma once
// IntervalRandomItemGenerator: puts an item into a looting object now and
// then. Each firing of the cycle action counts one event of the interval
// random (core/random/interval_random.hpp); when it fires in a run the
// generator is armed (ShouldForceGenerateItem, saved) and counts nothing
// more until it has generated. Armed, and while the should-generate
// condition is passed, it asks for the generate and reset conditions and
// generates when the generate condition passes: the item goes into the
// looting object (stackable add, placement "random_interval_loot_" +
// postfix); once the object took it, onItemGenerated runs and the
// generator resets (at once, or when the reset condition passes).
//
// The settings change with the completed runs: interval i is used for its
// repeatCount runs after those of the intervals before it; past the last
// interval the last one stays.
//
// Unlike a plain generator that ignores the add's result, a looting object
// that refuses the item (or no item, or no object) leaves the generator
// armed, so it tries again on the next passing of the should-generate
// condition. A configuration without intervals logs one error and never
// generates.
//
// The generator owns the conditions its getter gives and disposes them when
// it drops them. The action, the condition and the saving must outlive it;
// every callback may dispose or destroy the generator.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/actions/actions.hpp"
#include "core/conditions/condition.hpp"
#include "core/random/interval_random.hpp"
#include "inventory/model/vocabulary/interval_info.hpp"
#include "level_objects/model/i_looting_object.hpp"

namespace Inventory {

class IItemGeneratorConfig {
public:
    virtual ~IItemGeneratorConfig() = default;
    virtual const std::vector<IntervalInfo>& IntervalRandomInfos() const = 0;
};

// The user's saving; it also keeps the interval random's count and flag.
class IIntervalRandomItemGeneratorSaving : public Core::IIntervalRandomSaving {
public:
    virtual int CompletedIntervalsCount() const = 0;
    virtual void SetCompletedIntervalsCount(int value) = 0;
    virtual bool ShouldForceGenerateItem() const = 0;
    virtual void SetShouldForceGenerateItem(bool value) = 0;
    virtual void Save() = 0;
};

class IntervalRandomItemGenerator {
public:
    static constexpr const char* PLACEMENT_KEY_PREFIX = "random_interval_loot_";

    using ItemPtr = std::shared_ptr<IBackpackItem>;
    using ConditionPtr = std::shared_ptr<FYRNCommon::Conditions::ICondition>;

    struct Waiters {
        Core::IReadOnlyAction* addCycleAction = nullptr;
        FYRNCommon::Conditions::IReadOnlyCondition* shouldGenerateItemActionCondition = nullptr;
    };
    struct Getters {
        // (generate condition, reset condition); either may be none.
        std::function<std::pair<ConditionPtr, ConditionPtr>()> getGenerateItemConditions;
        std::function<ItemPtr()> createItemToLoot;
        std::function<LevelObjects::ILootingObject*()> getLootingObject;
    };

    IntervalRandomItemGenerator(const IItemGeneratorConfig& config, IIntervalRandomItemGeneratorSaving& saving,
                                Waiters waiters, Getters getters, const std::string& placementKeyPostfix,
                                std::function<void(LevelObjects::ILootingObject&, const ItemPtr&)> onItemGenerated,
                                std::function<void()> onGeneratorReset);
    ~IntervalRandomItemGenerator();
    IntervalRandomItemGenerator(const IntervalRandomItemGenerator&) = delete;
    IntervalRandomItemGenerator& operator=(const IntervalRandomItemGenerator&) = delete;

    // Stops following the action and the condition and drops the held
    // conditions. Safe to call twice.
    void Dispose();

    std::string IntervalRandomInfo() const;
    const Core::IntervalRandomConfig& CurrentIntervalRandomConfig() const;
    const std::string& Placement() const { return placement_; }

    int LastGottenIntervalIndexForDebug = 0;
    int LastGottenRepeatsCountForDebug = 0;

private:
    int GetCurrentIntervalRandomIndex(int completed, int& repeats);
    void OnCycle();
    void TryStartGeneration();
    void Generate();
    void Reset();
    void DropGenerateCondition();
    void DropResetCondition();

    std::vector<IntervalInfo> intervals_;
    IIntervalRandomItemGeneratorSaving& saving_;
    Waiters waiters_;
    Getters getters_;
    std::function<void(LevelObjects::ILootingObject&, const ItemPtr&)> onItemGenerated_;
    std::function<void()> onGeneratorReset_;
    std::string placement_;
    std::vector<std::pair<int, int>> intervalIndexByCompletedIntervalsCount_;
    std::unique_ptr<Core::IntervalRandom> intervalRandom_;
    ConditionPtr generateCondition_;
    ConditionPtr resetCondition_;
    Engine::Subscription cycleSubscription_;
    Engine::Subscription shouldGenerateSubscription_;
    Engine::Subscription generateSubscription_;
    Engine::Subscription resetSubscription_;
    // Cleared when the generator is disposed or destroyed; the callbacks
    // check it after every call out.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Inventory

/*
 * Runs as a chain: the constructor builds the interval table and subscribes to the waiters,
 * OnCycle counts and arms, TryStartGeneration fetches the conditions, Generate hands over the item
 * and Reset disarms. The armed flag and the count of completed runs live in the saving, so the
 * chain can resume in a new instance. Conditions and subscriptions live only in the object and are
 * fetched anew at each start. Since a call out may end the generator, each step holds its own copy
 * of the alive flag and returns once it is cleared, before touching a member.
 */
#include "inventory/loot/interval_random_item_generator.hpp"

#include <cstdlib>

#include "platform/log/log.hpp"

namespace Inventory {

IntervalRandomItemGenerator::IntervalRandomItemGenerator(
    const IItemGeneratorConfig& config, IIntervalRandomItemGeneratorSaving& saving, Waiters waiters, Getters getters,
    const std::string& placementKeyPostfix,
    std::function<void(LevelObjects::ILootingObject&, const ItemPtr&)> onItemGenerated,
    std::function<void()> onGeneratorReset)
    : intervals_(config.IntervalRandomInfos()),
      saving_(saving),
      waiters_(waiters),
      getters_(std::move(getters)),
      onItemGenerated_(std::move(onItemGenerated)),
      onGeneratorReset_(std::move(onGeneratorReset)),
      placement_(std::string(PLACEMENT_KEY_PREFIX) + placementKeyPostfix) {
    // Without intervals intervalRandom_ stays null, which OnCycle, TryStartGeneration and the info
    // methods check; nothing is subscribed either.
    if (intervals_.empty()) {
        Engine::Log::Error("IntervalRandomItemGenerator " + Engine::Log::Printable(placement_) +
                           ": no intervals configured, nothing will be generated");
        return;
    }
    // Each entry holds the running sum of repeat counts up to and including its interval: counts 3
    // and 2 give (3, 0) and (5, 1). Negative counts add 0, so the sums never fall.
    int cumulative = 0;
    for (std::size_t i = 0; i < intervals_.size(); ++i) {
        cumulative += std::max(0, intervals_[i].repeatCount);
        intervalIndexByCompletedIntervalsCount_.emplace_back(cumulative, static_cast<int>(i));
    }
    int repeats = 0;
    const int index = GetCurrentIntervalRandomIndex(saving_.CompletedIntervalsCount(), repeats);
    intervalRandom_ = std::make_unique<Core::IntervalRandom>(intervals_[index].intervalRandomConfig, &saving_);

    // The callbacks capture the flag by value; it can still be read after the generator is gone,
    // when this no longer may be used.
    const std::shared_ptr<bool> alive = alive_;
    if (waiters_.addCycleAction)
        cycleSubscription_ = waiters_.addCycleAction->OnAction().Subscribe([this, alive](Core::IAction*) {
            if (*alive) OnCycle();
        });
    if (waiters_.shouldGenerateItemActionCondition)
        shouldGenerateSubscription_ = waiters_.shouldGenerateItemActionCondition->OnPassed().Subscribe(
            [this, alive](FYRNCommon::Conditions::ICondition*) {
                if (*alive) TryStartGeneration();
            });
    // Picks up an armed state found in the saving; intervalRandom_ must be set by now, or the call
    // would return at once.
    TryStartGeneration();
}

IntervalRandomItemGenerator::~IntervalRandomItemGenerator() { Dispose(); }

// The flag goes down first, so a callback that runs while the subscriptions and conditions are
// released does nothing.
void IntervalRandomItemGenerator::Dispose() {
    *alive_ = false;
    cycleSubscription_ = {};
    shouldGenerateSubscription_ = {};
    DropGenerateCondition();
    DropResetCondition();
}

// Takes the first interval whose sum exceeds the completed runs. With sums 3 and 5, completed 2
// gives index 0, completed 4 gives index 1 with repeats 4 - 3 = 1, and 5 or more stays at index 1.
// An interval with repeat count 0 is passed over unless it is the last.
int IntervalRandomItemGenerator::GetCurrentIntervalRandomIndex(int completed, int& repeats) {
    int index = static_cast<int>(intervalIndexByCompletedIntervalsCount_.size()) - 1;
    for (const auto& [sum, i] : intervalIndexByCompletedIntervalsCount_) {
        if (sum > completed) {
            index = i;
            break;
        }
    }
    repeats = index == 0 ? completed : std::abs(completed - intervalIndexByCompletedIntervalsCount_[index - 1].first);
    LastGottenIntervalIndexForDebug = index;
    LastGottenRepeatsCountForDebug = repeats;
    return index;
}

const Core::IntervalRandomConfig& IntervalRandomItemGenerator::CurrentIntervalRandomConfig() const {
    static const Core::IntervalRandomConfig none;
    return intervalRandom_ ? intervalRandom_->IntervalRandomConfig() : none;
}

// Shows the index and repeats of the last lookup, made at construction or at the end of a run; it
// does not look them up again.
std::string IntervalRandomItemGenerator::IntervalRandomInfo() const {
    const int index = LastGottenIntervalIndexForDebug;
    const int repeatCount =
        index >= 0 && index < static_cast<int>(intervals_.size()) ? intervals_[index].repeatCount : 0;
    return "Summary completed intervals: " + std::to_string(saving_.CompletedIntervalsCount()) + ".\nInfo(" +
           std::to_string(index) + "): (repeats: " + std::to_string(LastGottenRepeatsCountForDebug) + "/" +
           std::to_string(repeatCount) + "): " + (intervalRandom_ ? intervalRandom_->ToLog() : std::string());
}

void IntervalRandomItemGenerator::OnCycle() {
    if (!intervalRandom_ || saving_.ShouldForceGenerateItem()) return;
    const std::shared_ptr<bool> alive = alive_;
    int executedCount = 0;
    if (intervalRandom_->AddCount(1, executedCount)) {
        // Must be set before TryStartGeneration, which returns unless the flag is up.
        saving_.SetShouldForceGenerateItem(true);
        TryStartGeneration();
        if (!*alive) return;
    }
    // A count back at 0 marks the end of a run, whether or not the item was placed; the next run
    // may use another interval's settings.
    if (intervalRandom_->CurrentCount() == 0) {
        const int completed = saving_.CompletedIntervalsCount() + 1;
        saving_.SetCompletedIntervalsCount(completed);
        int repeats = 0;
        intervalRandom_->ChangeConfig(
            intervals_[GetCurrentIntervalRandomIndex(completed, repeats)].intervalRandomConfig);
    }
    saving_.Save();
}

void IntervalRandomItemGenerator::TryStartGeneration() {
    if (!intervalRandom_ || !saving_.ShouldForceGenerateItem()) return;
    if (waiters_.shouldGenerateItemActionCondition && !waiters_.shouldGenerateItemActionCondition->IsPassed()) return;
    // A new start replaces conditions still held from an earlier one, so two pairs never wait side
    // by side.
    DropGenerateCondition();
    DropResetCondition();
    if (!getters_.getGenerateItemConditions) return;
    const std::shared_ptr<bool> alive = alive_;
    auto [generate, reset] = getters_.getGenerateItemConditions();
    // The getter ended the generator, so Dispose can no longer reach the new pair; it is disposed
    // here.
    if (!*alive) {
        if (generate) generate->Dispose();
        if (reset) reset->Dispose();
        return;
    }
    generateCondition_ = std::move(generate);
    resetCondition_ = std::move(reset);
    // Without a generate condition nothing is created and the flag stays up.
    if (!generateCondition_) return;
    if (generateCondition_->IsPassed()) {
        Generate();
        return;
    }
    generateSubscription_ =
        generateCondition_->OnPassed().Subscribe([this, alive](FYRNCommon::Conditions::ICondition*) {
            if (*alive && generateCondition_) Generate();
        });
}

void IntervalRandomItemGenerator::Generate() {
    const std::shared_ptr<bool> alive = alive_;
    // Unsubscribed before the calls out, so the condition passing again meanwhile cannot create a
    // second item.
    generateSubscription_ = {};
    ItemPtr item = getters_.createItemToLoot ? getters_.createItemToLoot() : nullptr;
    if (!*alive) return;
    LevelObjects::ILootingObject* lootingObject =
        item && getters_.getLootingObject ? getters_.getLootingObject() : nullptr;
    if (!*alive) return;
    bool taken = false;
    if (item && lootingObject) {
        int notAddedAmount = 0;
        LevelObjects::ILootingObject::Items addedItems;
        taken = lootingObject->TryAddItem(item, notAddedAmount, addedItems, placement_, true);
        if (!*alive) return;
    }
    if (taken) {
        if (onItemGenerated_) onItemGenerated_(*lootingObject, item);
        if (!*alive) return;
        // Until the reset condition passes the flag stays up, so OnCycle counts no events in the
        // meantime.
        if (resetCondition_ && !resetCondition_->IsPassed()) {
            resetSubscription_ =
                resetCondition_->OnPassed().Subscribe([this, alive](FYRNCommon::Conditions::ICondition*) {
                    if (*alive && resetCondition_) Reset();
                });
        } else {
            Reset();
            if (!*alive) return;
        }
    }
    DropGenerateCondition();
}

// Lowers and saves the flag before the callback, which therefore sees the finished state. The
// callback comes last because it may destroy the generator.
void IntervalRandomItemGenerator::Reset() {
    const std::shared_ptr<bool> alive = alive_;
    saving_.SetShouldForceGenerateItem(false);
    saving_.Save();
    DropResetCondition();
    if (onGeneratorReset_) onGeneratorReset_();
    (void)alive;
}

// Unsubscribes before disposing, and empties the member first, so a nested call finds null and the
// condition is not disposed twice.
void IntervalRandomItemGenerator::DropGenerateCondition() {
    generateSubscription_ = {};
    if (ConditionPtr condition = std::exchange(generateCondition_, nullptr)) condition->Dispose();
}

void IntervalRandomItemGenerator::DropResetCondition() {
    resetSubscription_ = {};
    if (ConditionPtr condition = std::exchange(resetCondition_, nullptr)) condition->Dispose();
}

}  // namespace Inventory

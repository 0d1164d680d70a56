#pragma once
// IntervalRandom: a count-driven chance that fires at most once in every run
// of maxCountForExecute counts and is certain to fire by the end of the run.
//
// IsExecuted(count): false once the run has fired; true when count reaches
// the run length; else each range holding the count gets its own draw in
// [0, 1] and fires when the draw is at most its factor; when ranges held the
// count and none fired, false; when no range holds it, an even chance.
//
// AddCount(count) adds to the current count and checks it; a count equal to
// the run length wraps to 0 and clears the flag; a larger one wraps by run
// lengths, clearing the flag and checking again at each wrap (a wrap that
// lands exactly on the run length stays there until the next addition). The
// count and flag then go to the saving link.
//
// Only the count and the flag are kept between runs of the game, through
// the saving link, as the text "True:3" (flag, then count). A loaded count
// outside 0..run length, which no run reaches, is unreadable: one error and
// a fresh state.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

struct CountWithPercent {
    int from = 0;
    int to = 0;
    // The chance of firing at a count in from..to, both included.
    float factor = 0.0f;
};
BOOST_DESCRIBE_STRUCT(CountWithPercent, (), (from, to, factor))

struct IntervalRandomConfig {
    // The length of one run of counts; at least 1.
    int maxCountForExecute = 1;
    std::vector<CountWithPercent> countWithPercents;
};
BOOST_DESCRIBE_STRUCT(IntervalRandomConfig, (), (maxCountForExecute, countWithPercents))

struct IntervalRandomSaveData {
    int currentCount = 0;
    bool wasExecuted = false;

    // "{0}:{1}": the flag as True or False, then the count.
    std::string GetSaveStringData() const;
    // The record of a saved text: empty gives a fresh state; otherwise the
    // flag (any case) and the count split at ":". A text of another form is
    // logged as an error and gives a fresh state.
    static IntervalRandomSaveData FromSaveStringData(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(IntervalRandomSaveData, (), (currentCount, wasExecuted))

class IIntervalRandomSaving {
public:
    virtual ~IIntervalRandomSaving() = default;
    virtual IntervalRandomSaveData GetSaveData() = 0;
    virtual void SetSaveData(const IntervalRandomSaveData& data) = 0;
};

// The plain saving link over two callbacks.
class IntervalRandomSaving : public IIntervalRandomSaving {
public:
    IntervalRandomSaving(std::function<void(const IntervalRandomSaveData&)> onSave,
                         std::function<IntervalRandomSaveData()> onLoad)
        : save(std::move(onSave)), load(std::move(onLoad)) {}

    IntervalRandomSaveData GetSaveData() override { return load ? load() : IntervalRandomSaveData{}; }
    void SetSaveData(const IntervalRandomSaveData& data) override {
        if (save) save(data);
    }

private:
    std::function<void(const IntervalRandomSaveData&)> save;
    std::function<IntervalRandomSaveData()> load;
};

class IntervalRandom {
public:
    // The saving link, when given, must outlive this object; its saved data
    // is loaded at once.
    explicit IntervalRandom(Core::IntervalRandomConfig config, IIntervalRandomSaving* saving = nullptr);

    int CurrentCount() const { return currentCount; }
    const Core::IntervalRandomConfig& IntervalRandomConfig() const { return config; }
    bool WasExecuted() const { return saveData.wasExecuted; }

    // Stores the link and, when asked, loads its saved data.
    void ConnectSaving(IIntervalRandomSaving* saving, bool isLoad);
    // Sets the count (and its saved copy) and saves; the flag stays.
    void SetCurrentCount(int count);
    // Replaces the configuration; the count and the flag stay.
    void ChangeConfig(Core::IntervalRandomConfig newConfig);

    bool IsExecuted(int count);
    // Returns whether it fired; executedCount gets how many times.
    bool AddCount(int count, int& executedCount);

    // "currentCount: {0}, wasExecuted: {1}, maxCountForExecute: {2}"
    std::string ToLog() const;

private:
    void Load();
    void Save();
    // The run length in use: a configured length below 1 would never let a
    // run end, so it counts as 1.
    int RunLength() const;
    void CheckConfig() const;

    int currentCount = 0;
    Core::IntervalRandomConfig config;
    IIntervalRandomSaving* saving = nullptr;
    IntervalRandomSaveData saveData;
};

}  // namespace Core

/*
 * Moves a counter through runs of a fixed length and decides by chance whether each addition
 * fires. AddCount does the main work: it adds, asks IsExecuted, wraps by run lengths and passes
 * the result to Save. The count is held in currentCount and again in saveData, and the two are
 * made equal before each save. Load checks a stored count against the run length, so the
 * configuration has to be in place first.
 */
#include "core/random/interval_random.hpp"

#include <algorithm>
#include <climits>

#include "core/extensions/string_extensions.hpp"
#include "platform/log/log.hpp"
#include "platform/util/format.hpp"
#include "platform/util/random.hpp"

namespace Core {
namespace {

// Trims spaces and tabs, then compares without regard to ASCII case: " TRUE" is accepted, "1" is
// not. On failure value is left as it was.
bool ParseBool(std::string_view text, bool& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            // Folds the letters of text alone, so word has to be given in lower case.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        value = false;
        return true;
    }
    return false;
}

}  // namespace

std::string IntervalRandomSaveData::GetSaveStringData() const {
    return Engine::Format("{0}:{1}", wasExecuted, currentCount);
}

IntervalRandomSaveData IntervalRandomSaveData::FromSaveStringData(std::string_view text) {
    IntervalRandomSaveData data;
    if (text.empty()) return data;
    const std::size_t colon = text.find(':');
    bool flag = false;
    int count = 0;
    if (colon == std::string_view::npos || !ParseBool(text.substr(0, colon), flag)) {
        Engine::Log::Error("Interval random save data \"" + Engine::Log::Printable(text) +
                           "\" is not of the form flag:count");
        return data;
    }
    std::string_view countText = text.substr(colon + 1);
    // Ignores anything after a second colon: "True:3:9" gives count 3. Without one, find returns
    // npos and the whole text stays.
    countText = countText.substr(0, countText.find(':'));
    if (!FyrnCommon::Extensions::detail::TryParseInt(countText, count)) {
        Engine::Log::Error("Interval random save data \"" + Engine::Log::Printable(text) +
                           "\" is not of the form flag:count");
        return data;
    }
    // Written after both parts have parsed, so a bad count can't leave a flag from the same text
    // behind.
    data.wasExecuted = flag;
    data.currentCount = count;
    return data;
}

IntervalRandom::IntervalRandom(Core::IntervalRandomConfig configValue, IIntervalRandomSaving* savingLink)
    : config(std::move(configValue)), saving(savingLink) {
    CheckConfig();
    if (saving != nullptr) Load();
}

void IntervalRandom::ConnectSaving(IIntervalRandomSaving* savingLink, bool isLoad) {
    saving = savingLink;
    if (isLoad && saving != nullptr) Load();
}

void IntervalRandom::SetCurrentCount(int count) {
    currentCount = count;
    saveData.currentCount = count;
    Save();
}

// If the new run is shorter than the current count, the next AddCount that leaves the total above
// it does the wrapping.
void IntervalRandom::ChangeConfig(Core::IntervalRandomConfig newConfig) {
    config = std::move(newConfig);
    CheckConfig();
}

// Does not set the flag; AddCount does that on a hit. A call may use up random draws, so asking
// twice about one count can give two answers.
bool IntervalRandom::IsExecuted(int count) {
    if (saveData.wasExecuted) return false;
    if (count >= RunLength()) return true;
    bool matched = false;
    // Overlapping ranges raise the chance: two ranges of factor 0.5 that hold the count fire
    // together in about 0.75 of the cases.
    for (const CountWithPercent& range : config.countWithPercents) {
        if (count < range.from || count > range.to) continue;
        if (Engine::Random::Range(0.0f, 1.0f) <= range.factor) return true;
        matched = true;
    }
    if (matched) return false;
    return Engine::Random::value() < 0.5f;
}

bool IntervalRandom::AddCount(int count, int& executedCount) {
    const int runLength = RunLength();
    // Added in 64 bits: a count near the top of the range must not overflow.
    long long total = static_cast<long long>(currentCount) + count;
    currentCount = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
    bool executed = false;
    executedCount = 0;
    if (IsExecuted(currentCount)) {
        saveData.wasExecuted = true;
        executed = true;
        ++executedCount;
    }
    // The check above has already run, so the last count of a run gets its certain firing before
    // the flag is cleared for the next run.
    if (total == runLength) {
        saveData.wasExecuted = false;
        currentCount = 0;
    } else {
        // With run length 5, count 3 and 9 added, total is 12: the check at 12 fires unless the
        // flag was set, 7 fires as it is past the length, and 2 is left to a draw. With a total of
        // 10 the loop stops at 5 with the flag set, so the next addition can't fire again for that
        // same end.
        while (total > runLength) {
            total -= runLength;
            currentCount = static_cast<int>(std::min<long long>(total, INT_MAX));
            saveData.wasExecuted = false;
            if (IsExecuted(currentCount)) {
                saveData.wasExecuted = true;
                executed = true;
                ++executedCount;
            }
        }
    }
    saveData.currentCount = currentCount;
    Save();
    return executed;
}

std::string IntervalRandom::ToLog() const {
    return Engine::Format("currentCount: {0}, wasExecuted: {1}, maxCountForExecute: {2}", currentCount,
                          saveData.wasExecuted, config.maxCountForExecute);
}

void IntervalRandom::Load() {
    IntervalRandomSaveData loaded = saving->GetSaveData();
    // The count of a run lies in 0..run length (a wrap may rest on the run
    // length). Any other saved count is unreadable data, and a huge one
    // would make the next addition wrap for billions of steps.
    if (loaded.currentCount < 0 || loaded.currentCount > RunLength()) {
        Engine::Log::Error(Engine::Format(
            "Interval random saved count {0} lies outside the run of 0 to {1} counts; a fresh state is used",
            loaded.currentCount, RunLength()));
        // Drops the flag along with the count. The link keeps its old data until the next Save.
        loaded = IntervalRandomSaveData{};
    }
    saveData = loaded;
    currentCount = saveData.currentCount;
}

void IntervalRandom::Save() {
    if (saving != nullptr) saving->SetSaveData(saveData);
}

int IntervalRandom::RunLength() const { return config.maxCountForExecute < 1 ? 1 : config.maxCountForExecute; }

// Only reports; RunLength does the substitution and config keeps the configured value, which ToLog
// then prints.
void IntervalRandom::CheckConfig() const {
    if (config.maxCountForExecute < 1)
        Engine::Log::Error(
            Engine::Format("Interval random run length {0} is below 1; 1 is used", config.maxCountForExecute));
}

}  // namespace Core

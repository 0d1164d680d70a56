// libFuzzer target of the saved texts that are read on their own: the
// interval-random state ("True:3"), a date-time (the decimal binary form)
// and the spans measured from it, a duration (the double text of the clock
// shift), a build version ("1.6.1.42") and a composite format pattern
// ("{0:D2}"). The same input is each of them. Properties: what reads writes
// a text that reads back to the same value; an interval random's count
// stays in its run.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/extensions/time_convert_extensions.hpp"
#include "core/random/interval_random.hpp"
#include "fuzz/fuzz_platform.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/model/vocabulary/saved_time_spans.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"
#include "platform/util/format.hpp"

namespace {

using FyrnCommon::Extensions::TimeConvertExtensions;
using Persistence::CustomPrefs;

// Parses the text once, then runs an interval random from that state at four run lengths. The
// local `saved` plays the store: the random's saving writes to it and reads from it through the
// two callbacks.
void IntervalText(const std::string& text) {
    Core::IntervalRandomSaveData stored = Core::IntervalRandomSaveData::FromSaveStringData(text);
    // The lengths go from the shortest run to INT_MAX, where a stored count of 2147483647 plus 1
    // would no longer fit an int.
    for (int runLength : {1, 3, 1000, INT_MAX}) {
        // A new copy for each length, so that what one run saves does not become the start of the
        // next. It is declared before `saving` and `random` because the callbacks hold it by
        // reference.
        Core::IntervalRandomSaveData saved = stored;
        Core::IntervalRandomSaving saving([&](const Core::IntervalRandomSaveData& d) { saved = d; },
                                          [&] { return saved; });
        Core::IntervalRandom random({runLength, {{0, 2, 0.5f}}}, &saving);
        for (int i = 0; i < 3; ++i) {
            int executions = 0;
            random.AddCount(1, executions);
            // Both ends are allowed: with a run length of 3, counts 0 to 3 pass, while -1 or 4
            // breaks the property.
            if (random.CurrentCount() < 0 || random.CurrentCount() > runLength)
                Fuzz::Broken("an interval random count left its run", text);
        }
        const std::string written = saved.GetSaveStringData();
        const Core::IntervalRandomSaveData again = Core::IntervalRandomSaveData::FromSaveStringData(written);
        if (again.currentCount != saved.currentCount || again.wasExecuted != saved.wasExecuted)
            Fuzz::Broken("an interval random text does not read back", written);
    }
}

// A text that does not parse ends the check quietly. One that does is compared by its binary form
// after being written and read again.
void DateTimeText(const std::string& text) {
    Engine::DateTime value;
    if (!CustomPrefs::TryParseDateTime(text, value)) return;
    const std::string written = CustomPrefs::DateTimeToText(value);
    Engine::DateTime again;
    if (!CustomPrefs::TryParseDateTime(written, again) || again.ToBinary() != value.ToBinary())
        Fuzz::Broken("a date-time text does not read back", written);
    // StartInput has fixed the clock, so the spans below are the same each time an input is
    // replayed.
    const Engine::DateTime now = Engine::DateTime::Now();
    value.ToUniversalTime();
    value.ToLocalTime();
    // The two calls take the stored time and now in opposite order, so a time on either side of
    // the clock is measured both ways.
    TimeConvertExtensions::ToTimeFormat(Persistence::SavedTimeSpans::Elapsed(value, now));
    TimeConvertExtensions::ToTimeFormat(Persistence::SavedTimeSpans::Between(now, value),
                                        FyrnCommon::Extensions::TimeConvert::All, true, ' ');
}

void DurationText(const std::string& text) {
    double seconds = 0;
    if (!CustomPrefs::TryParseDouble(text, seconds)) return;
    const std::string written = CustomPrefs::DoubleToText(seconds);
    double again = 0;
    // NaN is unequal even to itself, so a plain comparison would report it as broken; NaN that
    // reads back as NaN passes.
    if (!CustomPrefs::TryParseDouble(written, again) ||
        (again != seconds && !(std::isnan(again) && std::isnan(seconds))))
        Fuzz::Broken("a double text does not read back", written);
    // FromSeconds gets only seconds a TimeSpan can hold. The double overload below takes every
    // value that parsed, however large.
    if (Engine::TimeSpan::IsRepresentableSeconds(seconds))
        TimeConvertExtensions::ToTimeFormat(Engine::TimeSpan::FromSeconds(seconds));
    TimeConvertExtensions::ToTimeFormat(seconds);
    // The largest float is about 3.4e38, and casting a double beyond the range is undefined. So
    // 1e39 is skipped, as is NaN, for which the comparison is false.
    if (std::fabs(seconds) < 1e38) TimeConvertExtensions::ToTimeFormat(static_cast<float>(seconds));
}

void BuildVersionText(const std::string& text) {
    using Persistence::VersionChangeFixer;
    const std::string digits = VersionChangeFixer::VersionDigits(text);
    VersionChangeFixer::AppVersionOfDigits(digits);
    // AppVersionOfDigits gets the raw text as well as the output of VersionDigits, so it must also
    // cope with characters that are not digits.
    VersionChangeFixer::AppVersionOfDigits(text);
    // Only a version with no negative part is held to the round trip below; its text gets two more
    // parts, \".0.0\", before it is read again.
    const Persistence::AppVersion version = VersionChangeFixer::AppVersionOf(text);
    // Written and read back, an application version stays the same.
    if (version.major >= 0 && version.minor >= 0 && version.patch >= 0 &&
        VersionChangeFixer::AppVersionOf(version.ToString() + ".0.0") != version)
        Fuzz::Broken("an application version does not read back", text);
}

void FormatPattern(const std::string& text) {
    // Eight arguments of different types, so indexes 0 to 7 name one and {8} points past the end.
    // The last, 4000000000, is too large for a signed 32-bit int.
    Engine::Format(text, 42, -7LL, 3.25, 1.5f, "text", true, 'c', 4000000000u);
    // Here the whole text is the format of a single value, not a pattern with braces: a fraction,
    // a negative integer and the largest unsigned 64-bit integer.
    Engine::FormatValue(Engine::FormatArg(1234.5678), text);
    Engine::FormatValue(Engine::FormatArg(-42), text);
    Engine::FormatValue(Engine::FormatArg(static_cast<std::uint64_t>(UINT64_MAX)), text);
}

}  // namespace

// The text is built with its size, so zero bytes inside the input are kept. The five checks share
// no state of their own, but StartInput must come first for the fixed clock.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartInput();
    const std::string text(reinterpret_cast<const char*>(data), size);
    IntervalText(text);
    DateTimeText(text);
    DurationText(text);
    BuildVersionText(text);
    FormatPattern(text);
    return 0;
}

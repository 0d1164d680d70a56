// libFuzzer target of a JSON reader (the package form, or the engine form
// with HF_FUZZ_ENGINE). Every input is read into each test record; whatever
// reads must write a text that its own reader reads back to the same text.
// A crash, a sanitizer report, a leak or a broken round trip ends the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fixtures/json_records.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/time/clock.hpp"

namespace {

#ifdef HF_FUZZ_ENGINE
constexpr Engine::JsonForm kForm = Engine::JsonForm::Engine;
#else
constexpr Engine::JsonForm kForm = Engine::JsonForm::Package;
#endif

[[noreturn]] void Broken(const char* what, const std::string& text, const char* detail) {
    std::fprintf(stderr, "round trip broken (%s): %s\n%s\n", what, detail, text.c_str());
    std::abort();
}

template <class T>
void RoundTrip(std::string_view input) {
    T first{};
    try {
        Engine::FromJson(input, first, kForm);
    } catch (const Engine::JsonError&) {
        return;
    }
    std::string written = Engine::ToJson(first, kForm);
    T second{};
    try {
        Engine::FromJson(written, second, kForm);
    } catch (const Engine::JsonError& e) {
        Broken("own output unreadable", written, e.what());
    }
    std::string again = Engine::ToJson(second, kForm);
    if (again != written) Broken("text changed", written, again.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Local date-times two hours east of UTC, whatever the machine's zone.
    static const bool clock = [] {
        Engine::Clock::SetSource(std::make_shared<Engine::ManualClock>(
            Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(2, 0, 0)));
        return true;
    }();
    (void)clock;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    RoundTrip<JsonRecords::Scalars>(input);
    RoundTrip<JsonRecords::Texts>(input);
    RoundTrip<JsonRecords::Derived>(input);
    RoundTrip<JsonRecords::Collections>(input);
    RoundTrip<JsonRecords::Optionals>(input);
    RoundTrip<JsonRecords::Times>(input);
    RoundTrip<JsonRecords::Geometry>(input);
    RoundTrip<JsonRecords::Masks>(input);
    RoundTrip<JsonRecords::Everything>(input);
    return 0;
}

/*
 * Turns each haptics request into a HapticCall stamped with the current frame, keeps it in a
 * bounded list and writes one log line for it. Initialize, Release and SetHapticsActive change two
 * flags in the shared state, and PlayPreset reads them to decide whether a preset counts as
 * played. PlayedPresets later filters the list by that stored decision, so switching the facility
 * off afterwards does not alter earlier entries.
 */
#include "platform/device/haptics.hpp"

#include <string>
#include <string_view>

#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// The record keeps the last calls only, so a long run cannot grow it
// without bound.
constexpr std::size_t kRecordLimit = 4096;

struct HapticsState {
    HapticsState() {
        record.reserve(kRecordLimit);
        line.reserve(64);
    }
    bool initialized = false;
    bool active = true;
    std::vector<HapticCall> record;
    // The log line, rebuilt in place for each call: a hit's haptics
    // allocate nothing.
    std::string line;
};

HapticsState& State() {
    static HapticsState state;
    static const bool registered = StaticReset::Register([] { state = HapticsState{}; });
    (void)registered;
    return state;
}

void Note(HapticCall call, std::string_view message, std::string_view detail = {}, std::string_view suffix = {}) {
    HapticsState& s = State();
    call.frame = Time::frameCount();
    // The oldest entry goes before the new one is added, so the size stays within 4096 and the
    // reserved buffer does not have to grow.
    if (s.record.size() >= kRecordLimit) s.record.erase(s.record.begin());
    s.record.push_back(call);
    s.line.assign("haptics: ");
    s.line.append(message).append(detail).append(suffix);
    Log::Info(s.line);
}

}  // namespace

void Haptics::Initialize() {
    State().initialized = true;
    Note({HapticCallKind::Initialize}, "initialise");
}

void Haptics::Release() {
    State().initialized = false;
    Note({HapticCallKind::Release}, "release");
}

bool Haptics::IsInitialized() { return State().initialized; }

void Haptics::SetHapticsActive(bool active) {
    State().active = active;
    HapticCall call{HapticCallKind::SetActive};
    call.value = active;
    Note(call, active ? "switch on" : "switch off");
}

bool Haptics::HapticsActive() { return State().active; }

void Haptics::PlayPreset(HapticPresetType preset) {
    const HapticsState& s = State();
    HapticCall call{HapticCallKind::Play};
    call.preset = preset;
    // Both flags and a real preset are needed: for LightImpact before Initialize the value is
    // false and the line reads "haptics: play LightImpact (not played)".
    call.value = s.initialized && s.active && preset != HapticPresetType::None;
    Note(call, "play ", EnumName(preset), call.value ? "" : " (not played)");
}

void Haptics::Stop() { Note({HapticCallKind::Stop}, "stop"); }

const std::vector<HapticCall>& Haptics::Record() { return State().record; }

std::vector<HapticPresetType> Haptics::PlayedPresets() {
    std::vector<HapticPresetType> out;
    for (const HapticCall& c : State().record)
        if (c.kind == HapticCallKind::Play && c.value) out.push_back(c.preset);
    return out;
}

// Only the entries go; the initialized and active flags keep their values.
void Haptics::ClearRecord() { State().record.clear(); }

}  // namespace Engine

#pragma once
// TweenSlot: what a tween's frames read and write, in one 128-byte record
// on two whole cache lines.
// Private to platform/tween.
//
// The running top-level tweens keep their slots in one array in the order
// the update walks them (tween.cpp), each sequence's followed by its
// children's, so that a frame reads the slots one after another instead of
// chasing every tween object; a tween's handle (the Tween object, shared by
// the TweenPtr) points at its slot. A tween not in that array (made since
// the running set last took new tweens in, or dead) uses the slot inside
// its own object (see TweenCore). The array takes new tweens in only when
// an update starts and is laid out anew only when one ends (and at KillAll
// or Reset when none steps), so a slot never moves while a step may run.
//
// Layout: the first line holds what the walk tests (the position against
// the steady range, the link check, the step per frame) and the steady
// step's timing; the second the owner, the flags, the ease's settings and
// what the kind's steady step reads: for a value tween its setter's own
// state (a function object of at most 8 bytes, or the address of the one
// in the tween) and the start and change of the steady loop's values (see
// value_tween_core.hpp). So a steady frame of most tweens reads nothing
// but its slot and what its setter sets. A slot is trivially copyable:
// moving it is copying its bytes.
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/tween/ease.hpp"

namespace Engine::TweenDetail {

class TweenCore;
struct TweenSlot;

// The steady step of a kind: moves the tween to `target` inside its steady
// range and applies the progress there.
using SteadyStepFn = void (*)(TweenSlot& slot, double target);

struct alignas(64) TweenSlot {
    // While Object::DestructionCount() is below aliveUntil, the tween's link
    // and guard need no look: one more than the count when they were last
    // found alive, 0 when not looked at since they were set, and this for a
    // tween with neither (always alive).
    static constexpr std::uint64_t kAlwaysAlive = ~std::uint64_t{0};
    static constexpr std::size_t kSetterBytes = 8;
    static constexpr std::size_t kValueBytes = 16;

    // ---- the first line: the walk's test and the steady step's timing
    double position = 0;  // seconds into the timeline, delay included
    double steadyFrom = 0;
    double steadyTo = -std::numeric_limits<double>::infinity();
    std::uint64_t aliveUntil = kAlwaysAlive;
    SteadyStepFn steadyStep = nullptr;
    // steadyLoop loops' length (from the end of the delay), as the double
    // the steady step computes with; the delay and the duration are floats
    // the step converts to double, and so is the time scale.
    double steadyLoopStart = 0;
    float timeScale = 1;
    float steadyDelay = 0;
    float steadyDuration = 0;
    float overshoot = kDefaultEaseOvershoot;

    // ---- the second line: the owner, the flags, the kind's steady state
    TweenCore* owner = nullptr;
    int steadyLoop = -1;  // the loop of the steady range last found (-1 before the first)
    std::uint32_t generation = 0;
    bool ignoreTimeScale : 1 = false;
    bool active : 1 = true;
    bool hasOnUpdate : 1 = false;     // an OnUpdate callback is set
    bool steadyMirrored : 1 = false;  // steadyLoop is a yoyo's backward loop
    bool nested : 1 = false;          // in a sequence: the walk passes it by
    // The tween's ease (an Ease) and its period, which a formula ease's
    // steady step reads here rather than in the tween.
    std::uint8_t ease = static_cast<std::uint8_t>(Ease::OutQuad);
    // The lines of the tween that its steady step reads (a sequence's
    // window, a custom ease's keys, values or a setter kept in the tween),
    // which the walk asks for ahead of time: steadyReadLines lines (none
    // when 0) from line steadyReadsFrom of the tween object.
    std::uint8_t steadyReadsFrom = 0;
    std::uint8_t steadyReadLines = 0;
    float period = 0;
    alignas(8) unsigned char setter[kSetterBytes] = {};
    alignas(16) unsigned char values[2 * kValueBytes] = {};

    // The frame's step of the tween's own time from a frame delta (see
    // TweenCore::FrameStep).
    double StepOf(const double* byMode) const { return byMode[ignoreTimeScale] * static_cast<double>(timeScale); }
};
static_assert(sizeof(TweenSlot) == 128, "a slot is two cache lines, wherever it lies");
static_assert(std::is_trivially_copyable_v<TweenSlot>, "slots move by their bytes");

// A value of a kind's steady state kept in a slot's bytes (trivially
// copyable, so copying the bytes copies the value).
template <class T>
inline constexpr bool kFitsSlotValue = std::is_trivially_copyable_v<T> && sizeof(T) <= TweenSlot::kValueBytes &&
                                       alignof(T) <= 16;

template <class T>
T ReadSlotBytes(const unsigned char* bytes) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    return value;
}

template <class T>
void WriteSlotBytes(unsigned char* bytes, const T& value) {
    std::memcpy(bytes, static_cast<const void*>(&value), sizeof(T));
}

}  // namespace Engine::TweenDetail

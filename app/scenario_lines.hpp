#pragma once
// The transcript lines of the scenarios: each line starts with the frame
// counter, which Step advances one frame of 1/60 s at a time; numbers with
// two decimals, never printed as -0.00 (Fixed, Vector); units by name and
// health (NameOf, Health). A listener may hear each line's text. After
// Close (the transcript's end line) lines are dropped: what observers hear
// while the game is torn down is not part of the transcript.
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"

namespace Game {

class ScenarioLines {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScenarioLines(std::FILE* out, int& frame) : out_(out), frame_(frame) {}
    template <class... Args>
    void Line(const char* format, Args... args) {
        if (closed_) return;
        std::fprintf(out_, "[%4d] ", frame_);
        std::string text;
        if constexpr (sizeof...(Args) == 0) {
            text = format;
        } else {
            const int size = std::snprintf(nullptr, 0, format, args...);
            text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
            if (size > 0) std::snprintf(text.data(), text.size() + 1, format, args...);
        }
        std::fputs(text.c_str(), out_);
        std::fputc('\n', out_);
        if (listener_) listener_(text);
    }
    // Hears each line's text (without the frame) once it is written.
    void SetListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
    void Close() { closed_ = true; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameDriver::Step(kFrame);
            ++frame_;
        }
    }

private:
    std::FILE* out_;
    int& frame_;
    std::function<void(const std::string&)> listener_;
    bool closed_ = false;
};

// Two decimals; a value that rounds to zero prints as 0.00, never -0.00.
inline double Fixed(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; }

inline std::string Vector(const glm::vec3& v) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f, %.2f)", Fixed(v.x), Fixed(v.y), Fixed(v.z));
    return buffer;
}

// The unit's health as current/max, or "none" without a health component.
inline std::string Health(Units::BaseObject& unit) {
    auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>();
    if (health == nullptr) return "none";
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f/%.2f", health->CurrentHealth(), health->MaxHealth());
    return buffer;
}

inline const char* NameOf(const Units::BaseObject* unit) {
    return unit != nullptr ? unit->gameObject()->name().c_str() : "none";
}

}  // namespace Game

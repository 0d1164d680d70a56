#pragma once
// The transcript lines of the scenarios: each line starts with the frame
// counter, which Step advances one frame of 1/60 s at a time; numbers with
// two decimals, never printed as -0.00.
#include <cmath>
#include <cstdio>
#include <glm/vec3.hpp>
#include <string>

#include "platform/loop/frame_driver.hpp"

namespace Game {

class ScenarioLines {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScenarioLines(std::FILE* out, int& frame) : out_(out), frame_(frame) {}
    template <class... Args>
    void Line(const char* format, Args... args) {
        std::fprintf(out_, "[%4d] ", frame_);
        std::fprintf(out_, format, args...);
        std::fputc('\n', out_);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameDriver::Step(kFrame);
            ++frame_;
        }
    }

    static double Fixed(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; }
    static std::string Vector(const glm::vec3& v) {
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f, %.2f)", Fixed(v.x), Fixed(v.y), Fixed(v.z));
        return buffer;
    }

private:
    std::FILE* out_;
    int& frame_;
};

}  // namespace Game

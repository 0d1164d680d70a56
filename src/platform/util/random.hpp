#pragma once
// Random numbers. Random is the one shared source for unseeded draws; tests
// seed it with InitState. RandomGenerator is a seeded, deterministic
// generator of the same draws, for sequences that must repeat.
//
// Ranges follow the engine: a real range includes both ends, an integer
// range excludes its upper bound (and gives min when max <= min).
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed);

    std::uint32_t NextUInt();
    // A real number in [0, 1], both ends included.
    float Value();
    // A real number in [min, max], both ends included.
    float Range(float min, float max);
    // An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // A point spread evenly inside the unit sphere (three draws).
    glm::vec3 InsideUnitSphere();

private:
    std::uint32_t s_[4];
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static std::uint32_t NextUInt();
    static glm::vec3 insideUnitSphere();
    // The shared generator, for code that takes a generator.
    static RandomGenerator& Shared();
    // Back to the state of a fresh start (a fixed seed).
    static void Reset();
};

// A new random (version 4) GUID as 32 lower-case hexadecimal digits in the
// groups 8-4-4-4-12, drawn from the shared source, or from `generator`.
std::string NewGuidText();
std::string NewGuidText(RandomGenerator& generator);

}  // namespace Engine

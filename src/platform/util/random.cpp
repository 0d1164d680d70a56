/*
 * Draws pseudo-random numbers from a 128-bit state and shapes them into floats, integers, points
 * and GUID text. Every shape is built on NextUInt, so each draw moves the state on, and the order
 * of calls decides what a given seed yields. The static Random forwards to one generator made on
 * first use, which starts from the clock until InitState or Reset seeds it.
 */
#include "platform/util/random.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Moves the caller's state on by a fixed step and returns the upper half of its mixed value, so
// repeated calls spread one 32-bit seed over all four words.
std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

RandomGenerator& SharedGenerator() {
    static RandomGenerator generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s_) word = SplitMix(state);
    // The state step only shifts, rotates and XORs, so four zero words would stay zero for ever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**
std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high half of the product scales the draw to the span: for Range(0, 10) a draw of
    // 0x80000000 gives 5 and the largest draw gives 9, never 10.
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    // A uniform direction (cosine of the polar angle and the azimuth drawn
    // evenly) at a radius whose cube is drawn evenly: no rejection loop.
    const float cosTheta = 2.0f * Value() - 1.0f;
    const float phi = 2.0f * std::numbers::pi_v<float> * Value();
    // Volume grows with the cube of the radius: a draw of 0.125 gives 0.5, the radius that holds
    // an eighth of the sphere.
    const float radius = std::cbrt(Value());
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    return radius * glm::vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
}

void Random::InitState(std::uint32_t seed) { SharedGenerator().Seed(seed); }
float Random::value() { return SharedGenerator().Value(); }
float Random::Range(float min, float max) { return SharedGenerator().Range(min, max); }
int Random::Range(int min, int max) { return SharedGenerator().Range(min, max); }
std::uint32_t Random::NextUInt() { return SharedGenerator().NextUInt(); }
glm::vec3 Random::insideUnitSphere() { return SharedGenerator().InsideUnitSphere(); }
RandomGenerator& Random::Shared() { return SharedGenerator(); }
void Random::Reset() { SharedGenerator().Seed(0x5EED); }

std::string NewGuidText() { return NewGuidText(Random::Shared()); }

std::string NewGuidText(RandomGenerator& generator) {
    static const char* kHex = "0123456789abcdef";
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t r = generator.NextUInt();
        // Taken low byte first by shifts, so a seed gives the same text whatever the machine's
        // byte order.
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(r >> (8 * j));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Engine

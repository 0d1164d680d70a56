/*
 * Draws numbers in a range from the engine's shared source or, when a seed is set, from a
 * generator found by identifier. Both seeded forms get it through Generator, which fetches it from
 * a static table once and then keeps it in the object.
 */
#include "core/random/random_value_info.hpp"

#include <map>

#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

// The transparent std::less<> lets find take a string_view without building a string first.
std::map<std::string, std::shared_ptr<Engine::RandomGenerator>, std::less<>>& Generators() {
    static std::map<std::string, std::shared_ptr<Engine::RandomGenerator>, std::less<>> generators;
    static const bool registered = Engine::StaticReset::Register([] { generators.clear(); });
    (void)registered;
    return generators;
}

// A double in [0, 1) from 53 random bits.
double NextDouble(Engine::RandomGenerator& generator) {
    const std::uint64_t high = generator.NextUInt() >> 5;  // 27 bits
    const std::uint64_t low = generator.NextUInt() >> 6;   // 26 bits
    // The 27 high bits are moved above the 26 low ones; the largest result is 2^53 - 1, so the
    // quotient stays below 1.
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

}  // namespace

std::shared_ptr<Engine::RandomGenerator> RandomSeedsHolder::GetRandomInstance(std::string_view id, int seed) {
    auto& generators = Generators();
    auto it = generators.find(id);
    if (it == generators.end())
        it = generators
                 .emplace(std::string(id), std::make_shared<Engine::RandomGenerator>(static_cast<std::uint32_t>(seed)))
                 .first;
    return it->second;
}

void RandomSeedsHolder::Clear() { Generators().clear(); }

Engine::RandomGenerator& RandomValueInfo::Generator(std::string_view id) {
    userId = std::string(id);
    // Fetched once: a later call with another identifier changes userId but goes on with the first
    // generator.
    if (!random) random = RandomSeedsHolder::GetRandomInstance(userId, seed);
    return *random;
}

float RandomValueInfo::Range(std::string_view id, float min, float max) {
    if (!isSetSeed) return Engine::Random::Range(min, max);
    const double value = NextDouble(Generator(id));
    // A value of 0.25 between 2 and 6 gives 3. Rounding to float can turn a value just below max
    // into max.
    return static_cast<float>(static_cast<double>(max - min) * value + static_cast<double>(min));
}

int RandomValueInfo::Range(std::string_view id, int min, int max) {
    if (!isSetSeed) return Engine::Random::Range(min, max);
    return Generator(id).Range(min, max);
}

}  // namespace Core

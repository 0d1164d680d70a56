#pragma once
// Random ranges that can be made repeatable by a seed shared per identifier.
//
// RandomSeedsHolder keeps one seeded generator per identifier for the whole
// run: the first request for an identifier creates it with the given seed,
// and every later request, whatever its seed, gets the same generator. So
// all RandomValueInfo objects that pass one identifier share one sequence.
//
// RandomValueInfo.Range without isSetSeed draws from the engine's shared
// source (a real range includes both ends, an integer range excludes the
// maximum) and ignores the identifier. With isSetSeed, the identifier
// becomes userId, and the generator is the one this object already keeps,
// else the holder's for userId and seed; the real form gives
// (max - min) x the generator's next value in [0, 1) + min, computed in
// double precision; the integer form its next integer in [min, max).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/util/random.hpp"

namespace Core {

class RandomSeedsHolder {
public:
    static std::shared_ptr<Engine::RandomGenerator> GetRandomInstance(std::string_view id, int seed);
    // Forgets every generator: the next request for an identifier starts
    // its sequence anew from the given seed. A new run of the game (a
    // scenario) calls it; objects that already hold a generator keep it.
    static void Clear();
};

struct RandomValueInfo {
    bool isSetSeed = false;
    int seed = 0;
    // Set at run time by the last seeded call.
    std::string userId;

    float Range(std::string_view id, float min, float max);
    int Range(std::string_view id, int min, int max);

    BOOST_DESCRIBE_CLASS(RandomValueInfo, (), (isSetSeed, seed), (), ())

private:
    Engine::RandomGenerator& Generator(std::string_view id);

    std::shared_ptr<Engine::RandomGenerator> random;
};

}  // namespace Core

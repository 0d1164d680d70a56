/*
 * Builds a nickname as a list of word parts, alters the parts, then joins and trims them.
 * GetRandomName repeats GenerateRandomName until a candidate is long enough and new, and is the
 * one that records names. Some draws happen only on some branches, so adding, removing or
 * reordering a draw changes the names that follow in a seeded run.
 */
#include "behaviour/bots/nickname_generator.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/util/random.hpp"

namespace Behaviour {
namespace {

bool Passes(float chance) { return Engine::Random::value() < chance; }

// An empty list gives an empty word (the settings' check refuses one).
std::string Pick(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()) - 1))];
}

std::string Lower(std::string text) {
    // The cast is needed because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string NicknameGenerator::GenerateRandomYear() { return std::to_string(Engine::Random::Range(1985, 2010)); }

std::string NicknameGenerator::GenerateRandomName() const {
    const bool randomizeCase = Passes(settings.randomizeCaseChance);
    const bool shuffle = Passes(settings.shuffleChance);
    const bool rare = Passes(settings.rareNicknameChance);
    const bool popular = Passes(settings.popularNicknameChance);
    const bool addYear = Passes(settings.addYearChance);
    const bool addNumber = Passes(settings.addNumberChance);
    const bool makeShort = Passes(settings.makeShortChance);

    std::vector<std::string> parts;
    if (popular) {
        std::string adjective = Pick(settings.popularPlayerNickNameAdjectives);
        std::string doer = Pick(settings.popularPlayerNickNameVerbs);
        // The second test is a fresh draw for the remaining 0.6, so the doer word alone and the
        // adjective alone each come up with a chance of 0.6 * 0.5 = 0.3.
        if (Engine::Random::value() < 0.4f) {
            parts.push_back(std::move(adjective));
            parts.push_back(std::move(doer));
        } else if (Engine::Random::value() < 0.5f) {
            parts.push_back(std::move(doer));
        } else {
            parts.push_back(std::move(adjective));
        }
    }
    parts.push_back(Pick(settings.firstNickNameSubstringsList));
    if (rare) parts.push_back(Pick(settings.nickNameRareSubstringsList));
    if (addYear) parts.push_back(GenerateRandomYear());
    if (addNumber) parts.push_back(std::to_string(Engine::Random::Range(1, 100)));
    if (shuffle) {
        Engine::RandomGenerator generator(Engine::Random::NextUInt());
        // The upper bound is exclusive, so a part can stay where it is. Three parts take two
        // draws, from 0 to 2 and then from 0 to 1; a single part takes none, though the seed has
        // been drawn.
        for (int i = static_cast<int>(parts.size()) - 1; i > 0; --i)
            std::swap(parts[static_cast<std::size_t>(i)], parts[static_cast<std::size_t>(generator.Range(0, i + 1))]);
    }
    if (randomizeCase)
        for (std::string& part : parts) part = Engine::Random::value() < 0.5f ? Upper(part) : Lower(part);
    if (makeShort)
        for (std::string& part : parts) {
            const int length = static_cast<int>(part.size());
            if (length == 0) continue;
            // For a length of 5 and n of 3, start is 0 or 1, so the piece ends at the fourth
            // character at the latest: a part longer than one character loses its last.
            const int n = Engine::Random::Range(1, length);          // 1 to L - 1; 1 when L is 1
            const int start = Engine::Random::Range(0, length - n);  // 0 to L - n - 1; 0 when L - n is 0
            part = part.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
        }
    std::string name;
    for (const std::string& part : parts) name += part;
    if (name.size() > MAX_LENGTH) name.resize(MAX_LENGTH);
    return name;
}

std::string NicknameGenerator::GetRandomName() {
    std::string name = GenerateRandomName();
    // Up to 101 candidates are made: the first and 100 retries. The last one leaves the loop
    // untested, so it may be short or a repeat.
    for (int retry = 0; retry < RETRIES; ++retry) {
        const std::string lower = Lower(name);
        if (name.size() >= MIN_ACCEPTED_LENGTH &&
            std::find(generatedNames.begin(), generatedNames.end(), lower) == generatedNames.end())
            break;
        name = GenerateRandomName();
    }
    // Stored in lower case, so a later name that differs only in case counts as taken.
    generatedNames.push_back(Lower(name));
    return name;
}

}  // namespace Behaviour

#pragma once
// NicknameGenerator: makes the rival bots' nicknames from the word lists and
// chances of its settings, drawing from the shared random source (so a
// seeded run repeats). It remembers every name it handed out, in lower case.
//
// A candidate (GenerateRandomName): seven chance draws first (case,
// shuffle, rare, popular, year, number, short), then the parts in order:
// leading words when popular (an adjective and a doer word are both picked;
// below 0.4 both, else below 0.5 the doer word, else the adjective), a base
// word, a rare part, a year of 1985 to 2009, a number of 1 to 99; then the
// shuffle (Fisher-Yates with a generator seeded from the shared source),
// each part all upper or all lower case, each part cut to a random piece
// (length 1 to L - 1, so a longer part always loses a character), and the
// parts joined and cut to MAX_LENGTH characters. A word pick draws an index
// from 0 to count - 2, so a list's last entry is never drawn (a list of one
// gives that entry).
//
// GetRandomName accepts a candidate longer than MIN_ACCEPTED_LENGTH - 1
// characters whose lower-case form is new; after RETRIES more tries the
// last candidate is accepted as it is.
#include <string>
#include <vector>

#include "behaviour/model/nickname_generator_settings.hpp"

namespace Behaviour {

class NicknameGenerator {
public:
    static constexpr std::size_t MAX_LENGTH = 15;
    static constexpr std::size_t MIN_ACCEPTED_LENGTH = 5;
    static constexpr int RETRIES = 100;

    explicit NicknameGenerator(NicknameGeneratorSettings settings) : settings(std::move(settings)) {}

    std::string GetRandomName();
    std::string GenerateRandomName() const;
    static std::string GenerateRandomYear();

    const std::vector<std::string>& GeneratedNames() const { return generatedNames; }

private:
    std::vector<std::string> generatedNames;
    NicknameGeneratorSettings settings;
};

}  // namespace Behaviour

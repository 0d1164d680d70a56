#pragma once
// NicknameGeneratorSettings: the chances and word lists from which the rival
// bots' nicknames are made (behaviour/bots/nickname_generator.hpp). Each
// chance is tested against a uniform draw in [0, 1]: below it passes. Every
// list needs at least one entry; CheckContent names the first empty one.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Behaviour {

struct NicknameGeneratorSettings {
    float randomizeCaseChance = 0.5f;
    float shuffleChance = 0.7f;
    float rareNicknameChance = 0.5f;
    float popularNicknameChance = 0.7f;
    float addYearChance = 0.3f;
    float addNumberChance = 0.8f;
    float makeShortChance = 0.4f;
    // Base words: every name has one.
    std::vector<std::string> firstNickNameSubstringsList;
    // Separators, decorations and forms of address.
    std::vector<std::string> nickNameRareSubstringsList;
    // Leading adjectives and doer words.
    std::vector<std::string> popularPlayerNickNameAdjectives;
    std::vector<std::string> popularPlayerNickNameVerbs;

    // Empty when every list has an entry, else which list is empty.
    std::string CheckContent() const;
};
BOOST_DESCRIBE_STRUCT(NicknameGeneratorSettings, (),
                      (randomizeCaseChance, shuffleChance, rareNicknameChance, popularNicknameChance, addYearChance,
                       addNumberChance, makeShortChance, firstNickNameSubstringsList, nickNameRareSubstringsList,
                       popularPlayerNickNameAdjectives, popularPlayerNickNameVerbs))

}  // namespace Behaviour

/*
 * Checks the word lists in a fixed order and reports the first empty one by its field name, or
 * returns an empty string.
 */
#include "behaviour/model/nickname_generator_settings.hpp"

namespace Behaviour {

std::string NicknameGeneratorSettings::CheckContent() const {
    // Pointers pair each name with its list without copying the words.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"firstNickNameSubstringsList", &firstNickNameSubstringsList},
        {"nickNameRareSubstringsList", &nickNameRareSubstringsList},
        {"popularPlayerNickNameAdjectives", &popularPlayerNickNameAdjectives},
        {"popularPlayerNickNameVerbs", &popularPlayerNickNameVerbs},
    };
    for (const auto& [name, list] : lists)
        if (list->empty()) return std::string("the nickname list ") + name + " needs at least one entry";
    return {};
}

}  // namespace Behaviour

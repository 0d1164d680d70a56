#pragma once
// QualitySettings: the engine's quality levels, an ordered list of names
// ("Low", "Medium", "High" unless the project sets others) and the index of
// the level in effect, which starts at the last. Setting a level by index
// changes only the index headless: nothing is rendered.
#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // An index outside the list is ignored with one error line.
    // applyExpensiveChanges is accepted for the engine's form; headless the
    // change costs nothing either way.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // The project's levels (tests): the current level becomes the last. An
    // empty list is ignored with one error line.
    static void SetNames(std::vector<std::string> names);
};

}  // namespace Engine

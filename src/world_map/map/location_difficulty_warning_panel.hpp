#pragma once
// LocationDifficultyWarningPanel: the warning band of a location window for
// the difficulties chosen in its showPanelDifficulties. Setup(difficulty,
// info) for such a difficulty activates the panel, writes "WARNING: {0}
// LOCATION" with the difficulty's name in its main colour, and sets the
// background and every strip to the difficulty's warning sprites; it
// returns true. For any other difficulty (or no info) it changes nothing
// and returns false.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace WorldMap {

class LocationDifficultyWarningPanel : public Engine::Behaviour {
public:
    static constexpr const char* WARNING_TEXT_FORMAT = "WARNING: {0} LOCATION";

    std::vector<LocationDifficulty> showPanelDifficulties;
    Engine::Ref<Engine::UI::Image> backgroundImage;
    std::vector<Engine::Ref<Engine::UI::Image>> strips;
    Engine::Ref<Engine::UI::Text> warningText;

    bool Setup(LocationDifficulty difficulty, const LocationDifficultyInfo* info);

    BOOST_DESCRIBE_CLASS(LocationDifficultyWarningPanel, (),
                         (showPanelDifficulties, backgroundImage, strips, warningText), (), ())
};

}  // namespace WorldMap

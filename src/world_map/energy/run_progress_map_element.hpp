#pragma once
// RunProgressMapElement: the time-left label that follows the running
// figure on the map (a world-linked UI element over the pointer). It shows
// the seconds as "04m 07s" ("07s" under a minute); it counts as shown while
// its object is active.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace WorldMap {

class RunProgressMapElement : public BaseWorldPositionLinkedUiElement {
public:
    Engine::Ref<Engine::UI::Text> progressText;

    bool IsShowed() const override;
    void SetProgressText(float seconds);
    static std::string ProgressText(float seconds);

    BOOST_DESCRIBE_CLASS(RunProgressMapElement, (BaseWorldPositionLinkedUiElement), (progressText), (), ())
};

}  // namespace WorldMap

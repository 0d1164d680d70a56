#pragma once
// CommonInteractionData: the look of one kind of stand-still interaction:
// its icon and fill colour, how long the player must stand, whether moving
// breaks it off, and an optional size of its view (used only when
// shouldOverrideSize).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Core {

struct CommonInteractionData {
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Color fillColor;
    float interactionTime = 0;  // seconds
    bool interruptOnMove = false;
    bool shouldOverrideSize = false;
    glm::vec2 size{0.0f};
};
BOOST_DESCRIBE_STRUCT(CommonInteractionData, (),
                      (sprite, fillColor, interactionTime, interruptOnMove, shouldOverrideSize, size))

}  // namespace Core

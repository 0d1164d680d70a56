#pragma once
// PanelInfo: a place and size of a window's panel (anchored position and
// size, in canvas units).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace WorldMap {

struct PanelInfo {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
};
BOOST_DESCRIBE_STRUCT(PanelInfo, (), (position, size))

}  // namespace WorldMap

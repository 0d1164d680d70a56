#pragma once
// SpriteRenderer: draws a sprite in the world, tinted by a colour, over a
// rectangle of `size` world units (its local X and Y). Headless it keeps
// what it would draw.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    glm::vec2 size{1.0f};

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (sprite, color, size), (), ())
};

}  // namespace Engine

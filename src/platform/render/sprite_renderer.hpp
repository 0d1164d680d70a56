#pragma once
// SpriteRenderer: draws a sprite in the world, tinted by a colour. Headless
// it keeps what it would draw.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class SpriteRenderer : public Behaviour {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (), (sprite, color), (), ())
};

}  // namespace Engine

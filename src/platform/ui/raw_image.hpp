#pragma once
// RawImage: a UI element that shows a texture as it is (a render texture a
// camera draws into), over its whole rect, tinted by its colour. Without a
// texture it shows nothing. Headless nothing is drawn.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine::UI {

class RawImage : public Graphic {
public:
    Ref<Texture> texture;

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), ())
};

}  // namespace Engine::UI

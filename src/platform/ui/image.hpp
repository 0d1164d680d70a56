#pragma once
// Image: a graphic that shows a sprite. A filled image shows the share
// fillAmount (0..1) of it.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"

namespace Engine::UI {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value) { m_FillAmount = value < 0 ? 0 : (value > 1 ? 1 : value); }

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (sprite, type, preserveAspect), (), (m_FillAmount))

private:
    float m_FillAmount = 1.0f;
};

}  // namespace Engine::UI

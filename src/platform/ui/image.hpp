#pragma once
// Image: a graphic that shows a sprite. A filled image shows the share
// fillAmount (0..1) of it.
//
// Its native size is the sprite's size in canvas units: the sprite's
// pixels times the canvas's reference pixels per unit divided by the
// sprite's pixels per unit (so a sprite of 100 pixels per unit on a canvas
// of 100 is its pixel size). SetNativeSize gives the image's rect that size
// (its anchors collapsed to their minimum); without a sprite it does
// nothing. As a layout element the native size is its preferred size (0
// without a sprite), with no min or flexible size.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/sprite.hpp"

namespace Engine::UI {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

class Image : public Graphic, public ILayoutElement {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value) { m_FillAmount = value < 0 ? 0 : (value > 1 ? 1 : value); }

    // The sprite's size in canvas units, zero without a sprite.
    glm::vec2 NativeSize() const;
    void SetNativeSize();

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return NativeSize().x; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return NativeSize().y; }
    float flexibleHeight() const override { return -1; }

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (sprite, type, preserveAspect), (), (m_FillAmount))

private:
    float m_FillAmount = 1.0f;
};

}  // namespace Engine::UI

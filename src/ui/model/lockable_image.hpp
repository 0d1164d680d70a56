#pragma once
// LockableImage: an image with a normal and a locked sprite; Lock shows the
// locked one, Unlock the normal one.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"

namespace UI {

struct LockableImage {
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::Sprite> normalSprite;
    Engine::Ref<Engine::Sprite> lockedSprite;

    void Lock() const {
        if (image) image->sprite = lockedSprite;
    }
    void Unlock() const {
        if (image) image->sprite = normalSprite;
    }
};
BOOST_DESCRIBE_STRUCT(LockableImage, (), (image, normalSprite, lockedSprite))

}  // namespace UI

#pragma once
// ChangeImageButtonComponent: swaps a button between two images on every
// click (the first shows first unless isFirstImage is false, or an image was
// chosen before the component was created).
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace UI {

class ChangeImageButtonComponent : public Engine::Behaviour {
public:
    bool isFirstImage = true;
    Engine::Ref<Engine::UI::Image> firstImage;
    Engine::Ref<Engine::UI::Image> secondImage;

    void Awake() override;
    void OnDestroy() override;
    void ChangeImage(bool useFirstImage);
    void ChangeImage();

    BOOST_DESCRIBE_CLASS(ChangeImageButtonComponent, (), (isFirstImage, firstImage, secondImage), (), ())

private:
    Engine::Ref<Engine::UI::Button> button;
    bool isImageSelected = false;
};

}  // namespace UI

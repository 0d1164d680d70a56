#pragma once
// Elements that show an icon with a text: ImageWithTextUiElement (one icon,
// an optional label) and ImagesWithTextsUiElement (every icon and every
// text of its lists show the same record).
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/elements/base_animated_ui_element.hpp"
#include "ui/model/ui_element_infos.hpp"

namespace UI {

class ImageWithTextUiElement : public BaseAnimatedUiElement<ImageWithTextUiElementInfo> {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> textLabel;

    void SetInfo(const ImageWithTextUiElementInfo& value) override;
    void SetIconAlpha(float alpha);
    Engine::UI::Image* Icon() const { return icon.Get(); }
    Engine::UI::Text* TextLabel() const { return textLabel.Get(); }

    BOOST_DESCRIBE_CLASS(ImageWithTextUiElement, (UiAnimatedElement), (icon, textLabel), (), ())
};

class ImagesWithTextsUiElement : public BaseAnimatedUiElement<ImageWithTextUiElementInfo> {
public:
    std::vector<Engine::Ref<Engine::UI::Image>> icons;
    std::vector<Engine::Ref<Engine::UI::Text>> texts;

    void SetInfo(const ImageWithTextUiElementInfo& value) override;

    BOOST_DESCRIBE_CLASS(ImagesWithTextsUiElement, (UiAnimatedElement), (icons, texts), (), ())
};

}  // namespace UI

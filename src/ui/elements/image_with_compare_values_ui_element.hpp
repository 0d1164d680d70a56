#pragma once
// ImageWithCompareValuesUiElement: an icon with the amounts owned and
// needed, "owned/needed". Short of the need only the owned number takes
// the wrong colour; otherwise the whole text takes the right colour. The
// colours are "65F56F" and "FF6262" unless the element overrides them with
// its own (as RRGGBBAA).
#include <boost/describe/class.hpp>
#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"
#include "ui/elements/base_animated_ui_element.hpp"
#include "ui/model/ui_element_infos.hpp"

namespace UI {

class ImageWithCompareValuesUiElement : public BaseAnimatedUiElement<ImageWithCompareValuesUiElementInfo> {
public:
    static constexpr const char* RIGHT_TEXT_COLOR = "65F56F";
    static constexpr const char* WRONG_TEXT_COLOR = "FF6262";
    static constexpr const char* COMPARE_SEPARATOR = "/";

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> valueText;
    bool shouldOverrideDefaultTextColor = false;
    Engine::Color rightTextColor = Engine::Color::green();
    Engine::Color wrongTextColor = Engine::Color::red();

    void SetInfo(const ImageWithCompareValuesUiElementInfo& value) override;
    // The value text for the amounts, with the element's colours.
    std::string CompareText(int currentValue, int targetValue) const;

    BOOST_DESCRIBE_CLASS(ImageWithCompareValuesUiElement, (UiAnimatedElement),
                         (icon, valueText, shouldOverrideDefaultTextColor, rightTextColor, wrongTextColor), (), ())

protected:
    void Awake() override;
    virtual void Created();

private:
    void TakeColors();

    std::string rightTextColorHex;
    std::string wrongTextColorHex;
};

}  // namespace UI

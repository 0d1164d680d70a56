#pragma once
// The info records that windows and popups hand to their small repeated
// elements: an icon with a text, and an icon with the amounts owned and
// needed.
#include <string>

#include "platform/object/object.hpp"

namespace Engine {
class Sprite;
}

namespace UI {

struct BaseUiElementInfo {
    virtual ~BaseUiElementInfo() = default;
};

struct ImageWithTextUiElementInfo : BaseUiElementInfo {
    Engine::Ref<Engine::Sprite> sprite;
    std::string text;

    ImageWithTextUiElementInfo() = default;
    ImageWithTextUiElementInfo(Engine::Ref<Engine::Sprite> sprite, std::string text)
        : sprite(std::move(sprite)), text(std::move(text)) {}
};

struct ImageWithCompareValuesUiElementInfo : BaseUiElementInfo {
    Engine::Ref<Engine::Sprite> sprite;
    int currentValue = 0;
    int targetValue = 0;

    ImageWithCompareValuesUiElementInfo() = default;
    ImageWithCompareValuesUiElementInfo(Engine::Ref<Engine::Sprite> sprite, int currentValue, int targetValue)
        : sprite(std::move(sprite)), currentValue(currentValue), targetValue(targetValue) {}
};

}  // namespace UI

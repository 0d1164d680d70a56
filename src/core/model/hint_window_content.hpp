#pragma once
// What the hint loading window shows, as value records copied into its info:
// the destination location (its upper-case name, its difficulty's name and
// colour, its picture) and one gameplay hint (icon, title, description).
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Core {

struct LocationInfo {
    std::string locationName;
    std::string locationDifficulty;
    Engine::Color locationDifficultyColor = Engine::Color::white();
    Engine::Ref<Engine::Sprite> locationSprite;
};

struct HintInfo {
    Engine::Ref<Engine::Sprite> icon;
    std::string title;
    std::string description;
};

}  // namespace Core

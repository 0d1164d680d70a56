#pragma once
// Sprite: an image asset (headless: its name and size in pixels), authored
// as settings/<path>.json of type "Engine.Sprite".
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class Sprite : public SettingsAsset {
public:
    float width = 0;
    float height = 0;
    float pixelsPerUnit = 100;

    BOOST_DESCRIBE_CLASS(Sprite, (), (width, height, pixelsPerUnit), (), ())
};

}  // namespace Engine

#pragma once
// Sprite: an image asset (headless: its name and size in pixels), authored
// as settings/<path>.json of type "Engine.Sprite". `texture` is its image
// file relative to the content folder (for example "textures/logo.png"),
// which the window front end draws; without one the sprite is drawn as a
// flat colour. Headless the file is never read.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class Sprite : public SettingsAsset {
public:
    float width = 0;
    float height = 0;
    float pixelsPerUnit = 100;
    std::string texture;

    BOOST_DESCRIBE_CLASS(Sprite, (), (width, height, pixelsPerUnit, texture), (), ())
};

}  // namespace Engine

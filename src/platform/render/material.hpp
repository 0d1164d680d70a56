#pragma once
// Material: how a renderer's surface looks, an authored asset
// (settings/<path>.json of type Engine.Material). Headless nothing is
// drawn, so a material is known by its identity (the object) and its name.
// Its colour is the one the window front end shades the surface with
// (white by default; content field "color").
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class Material : public SettingsAsset {
public:
    Material() = default;

    Color color = Color::white();

    BOOST_DESCRIBE_CLASS(Material, (), (color), (), ())
};

}  // namespace Engine

#pragma once
// Material: how a renderer or a UI graphic draws (shader and its
// properties). Headless a material is a named asset with nothing to draw,
// authored as settings/<path>.json of type "Engine.Material"; graphics and
// texts hold it so that the game's switches of looks can be asserted on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class Material : public SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(Material, (), (), (), ())
};

}  // namespace Engine

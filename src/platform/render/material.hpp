#pragma once
// Material: how a renderer's surface looks, an authored asset
// (settings/<path>.json of type Engine.Material). Headless nothing is
// drawn, so a material is known by its identity (the object) and its name.
#include "platform/resources/settings_asset.hpp"

namespace Engine {

class Material : public SettingsAsset {
public:
    Material() = default;
};

}  // namespace Engine

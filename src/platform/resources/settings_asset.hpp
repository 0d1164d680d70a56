#pragma once
// SettingsAsset: an authored data object (the engine's settings asset),
// loaded from content/settings/ and held by the resources for the whole run.
#include "platform/object/object.hpp"

namespace Engine {

class SettingsAsset : public Object {
public:
    SettingsAsset() = default;
};

}  // namespace Engine

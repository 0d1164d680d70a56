#pragma once
// AnimationClip: an animation asset, authored as settings/<path>.json of
// type "Engine.AnimationClip". Headless it carries its length in seconds
// (at normal speed) and whether it loops.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class AnimationClip : public SettingsAsset {
public:
    float length = 0;
    bool isLooping = false;

    BOOST_DESCRIBE_CLASS(AnimationClip, (), (length, isLooping), (), ())
};

}  // namespace Engine

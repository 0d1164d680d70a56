#pragma once
// AnimationClip: an animation asset, authored as settings/<path>.json of
// type "Engine.AnimationClip". Headless it carries its length in seconds
// (at normal speed), whether it loops, and whether it is empty: a clip with
// no curves, which animates nothing (an override by an empty clip is no
// override).
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class AnimationClip : public SettingsAsset {
public:
    float length = 0;
    bool isLooping = false;
    bool empty = false;

    BOOST_DESCRIBE_CLASS(AnimationClip, (), (length, isLooping, empty), (), ())
};

}  // namespace Engine

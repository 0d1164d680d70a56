#pragma once
// AudioMixerGroup: an output group of the audio mixer, authored as
// settings/<path>.json of type "Engine.AudioMixerGroup". Its name is the
// asset's; its volume (0..1, default 1) multiplies the volume of every
// source routed to it, and a change reaches playing sources at the next
// frame.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class AudioMixerGroup : public SettingsAsset {
public:
    float volume = 1.0f;

    BOOST_DESCRIBE_CLASS(AudioMixerGroup, (), (volume), (), ())
};

}  // namespace Engine

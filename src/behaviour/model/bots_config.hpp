#pragma once
// BotsConfig: the settings of the rival bots (a settings asset, handed to
// the scene's bots manager): how their nicknames are made. Reading an asset
// whose nickname lists hold an empty one is a content error naming it.
#include <boost/describe/class.hpp>
#include <string>

#include "behaviour/model/nickname_generator_settings.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Behaviour {

class BotsConfig : public Engine::SettingsAsset {
public:
    ::Behaviour::NicknameGeneratorSettings NicknameGeneratorSettings;

    std::string CheckContent() const { return NicknameGeneratorSettings.CheckContent(); }

    BOOST_DESCRIBE_CLASS(BotsConfig, (), (NicknameGeneratorSettings), (), ())
};

}  // namespace Behaviour

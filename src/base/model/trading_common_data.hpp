#pragma once
// TradingCommonData: the settings of trading with the survivors (a settings
// asset). Its fields come with its subsystem; today it is the settings asset
// the installers pass on.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Base {

class TradingCommonData : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(TradingCommonData, (), (), (), ())
};

}  // namespace Base

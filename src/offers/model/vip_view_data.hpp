#pragma once
// VipViewData: the look of the VIP status (a settings asset the application
// container binds). Its fields come with the VIP views.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"

namespace Vip {

class VipViewData : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(VipViewData, (), (), (), ())
};

}  // namespace Vip

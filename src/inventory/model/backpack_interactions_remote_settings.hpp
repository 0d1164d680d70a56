#pragma once
// BackpackInteractionsRemoteSettings: the remote switch of the newer slot
// interactions of the backpack windows ("backpack_interactions_remote_settings"),
// with the double-click delay and the slide geometry they use.
#include <boost/describe/class.hpp>

#include "ui/model/slide_slot_settings.hpp"

namespace Inventory {

struct DoubleClickRemoteSetting {
    float doubleClickDelay = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(DoubleClickRemoteSetting, (), (doubleClickDelay))

struct BackpackInteractionsRemoteSettings {
    bool isNewBackpackInteractionsEnabled = false;
    DoubleClickRemoteSetting doubleClickSlotSetting;
    UI::SlideSlotSettings::RemoteSettings slideSlotSettings;
};
BOOST_DESCRIBE_STRUCT(BackpackInteractionsRemoteSettings, (),
                      (isNewBackpackInteractionsEnabled, doubleClickSlotSetting, slideSlotSettings))

}  // namespace Inventory

#pragma once
// GeneralBackpackItemsUiData: the settings of the item info popups (a
// settings-asset singleton): how long an item must be pressed before its
// info popup opens, and the default popup template.
#include <boost/describe/class.hpp>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Inventory {

class GeneralBackpackItemsUiData : public FyrnCommon::Singleton::SettingsAssetSingleton<GeneralBackpackItemsUiData> {
public:
    float timeToShowPopUpOnLongTouch = 0.3f;  // seconds
    Engine::Ref<Engine::GameObject> defaultItemInfoPopupTemplate;

    BOOST_DESCRIBE_CLASS(GeneralBackpackItemsUiData, (), (timeToShowPopUpOnLongTouch, defaultItemInfoPopupTemplate), (),
                         ())
};

}  // namespace Inventory

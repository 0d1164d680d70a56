#pragma once
// CommonObjectsData: the common objects settings (a settings asset
// singleton): shared templates (the blackout, the world notification item,
// the unit UI and its status icons, the player preview), the player level
// that opens the world map, the look of every kind of stand-still
// interaction and of ad interactions, the ad views, the item groups and the
// shared AI templates.
//
// The static accessors read the singleton. Without the settings (broken
// content) they give empty references and records, with one error line per
// call, so that no caller crashes; so does GetInteractableData for a kind
// the settings do not list.
//
// Many subsystems read these settings, so they stay in core: they hold the
// enums they are keyed by, and the templates of other subsystems as
// references to forward-declared components. Reading them from content
// needs those components complete, so the game (app/) registers the asset,
// above every subsystem.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "behaviour/model/vocabulary/interaction_type.hpp"
#include "core/model/item_group_data.hpp"
#include "core/settings/ads_views_info.hpp"
#include "core/settings/ai_behaviour_common_data.hpp"
#include "core/settings/common_interaction_data.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class GameObject;
}
namespace Behaviour {
class ModificatorsOnUnitGroupView;
class UnitObjectUi;
}  // namespace Behaviour
namespace Units {
class MainCharacter;
}
namespace WorldMap {
class BaseWorldPositionLinkedUiElement;
}

namespace Core {

class CommonObjectsData : public FyrnCommon::Singleton::SettingsAssetSingleton<CommonObjectsData> {
public:
    Engine::Ref<Engine::GameObject> blackoutTemplate;
    int unlockMapLevel = 0;
    std::map<Behaviour::InteractionType, Core::CommonInteractionData> interactedObjectDatas;
    Core::CommonInteractionData adsInteractionData;
    Core::AdsViewsInfo adsViewsInfo;
    Engine::Ref<WorldMap::BaseWorldPositionLinkedUiElement> notificationItemTemplate;
    std::vector<Core::ItemGroupData> itemsGroupData;
    Engine::Ref<Behaviour::UnitObjectUi> unitObjectUiTemplate;
    Engine::Ref<Behaviour::ModificatorsOnUnitGroupView> modificatorsOnUnitGroupView;
    Core::AiBehaviourCommonData aiBehaviourCommonData;
    Engine::Ref<Units::MainCharacter> playerPreviewTemplate;

    static Engine::Ref<Units::MainCharacter> PlayerPreviewTemplate();
    static Engine::Ref<Behaviour::UnitObjectUi> UnitObjectUiTemplate();
    static int UnlockMapLevel();
    static Engine::Ref<Behaviour::ModificatorsOnUnitGroupView> ModificatorsOnUnitGroupView();
    static Engine::Ref<Engine::GameObject> BlackoutTemplate();
    static const Core::AdsViewsInfo& AdsViewsInfo();
    static Engine::Ref<WorldMap::BaseWorldPositionLinkedUiElement> NotificationItemTemplate();
    static const Core::AiBehaviourCommonData& AiBehaviourCommonData();

    // New lists of the groups that have a craft kind, or an item kind, in
    // order.
    static std::vector<Core::ItemGroupData> GetCraftItemGroups();
    static std::vector<Core::ItemGroupData> GetBackpackItemGroups();
    // The first group of the craft kind; none when no group has it.
    static const Core::ItemGroupData* GetItemGroupData(Crafting::CraftItemType craftItemType);
    static const Core::CommonInteractionData& GetInteractableData(Behaviour::InteractionType interactionType);
    static const Core::CommonInteractionData& GetAdsInteractionData();

    BOOST_DESCRIBE_CLASS(CommonObjectsData, (),
                         (blackoutTemplate, unlockMapLevel, interactedObjectDatas, adsInteractionData, adsViewsInfo,
                          notificationItemTemplate, itemsGroupData, unitObjectUiTemplate, modificatorsOnUnitGroupView,
                          aiBehaviourCommonData, playerPreviewTemplate),
                         (), ())
};

}  // namespace Core

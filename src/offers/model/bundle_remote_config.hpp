#pragma once
// The bases of the offers' remote records: BundleRemoteConfig (the offer
// exists, its place in the shop, its mission-bound automatic shows),
// WithResourcesBundleRemoteConfig (a fixed list of reward items with a
// profit and the equipment of the character preview) and
// PromotedBundleRemoteConfig (offers that show themselves automatically in
// chosen scenes).
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "behaviour/model/overriden_equipped_item.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "inventory/model/item_data.hpp"

namespace Offers {

struct AutoShowInfo {
    enum class ShowType : int { None = 0, StartMission = 1, HideMission = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ShowType, None, StartMission, HideMission)

    struct Info {
        int missionNumber = 0;  // 1-based global mission number
        ShowType showType = ShowType::None;
    };

    std::vector<Info> afterMissionsInfos;
    std::vector<int> onMissionsAndLose;  // global mission numbers
};
BOOST_DESCRIBE_STRUCT(AutoShowInfo::Info, (), (missionNumber, showType))
BOOST_DESCRIBE_STRUCT(AutoShowInfo, (), (afterMissionsInfos, onMissionsAndLose))

class BundleRemoteConfig {
public:
    virtual ~BundleRemoteConfig() = default;

    bool isBundleEnabled = false;
    int priorityInShop = 0;
    std::optional<AutoShowInfo> autoShowInfo;

    BOOST_DESCRIBE_CLASS(BundleRemoteConfig, (), (isBundleEnabled, priorityInShop, autoShowInfo), (), ())
};

class WithResourcesBundleRemoteConfig : public BundleRemoteConfig {
public:
    int profitValue = 300;
    std::vector<Inventory::ItemData> rewardItems;
    std::vector<Behaviour::OverridenEquippedItem> overridenEquippedItems;

    BOOST_DESCRIBE_CLASS(WithResourcesBundleRemoteConfig, (BundleRemoteConfig),
                         (profitValue, rewardItems, overridenEquippedItems), (), ())
};

class PromotedBundleRemoteConfig : public WithResourcesBundleRemoteConfig {
public:
    int offerPriority = 0;
    std::vector<Core::SceneType> scenesWithOffer = {Core::SceneType::Map, Core::SceneType::Game,
                                                    Core::SceneType::PlayerBase};
    int showOfferAfterCompleteMission = 0;  // global mission index

    BOOST_DESCRIBE_CLASS(PromotedBundleRemoteConfig, (WithResourcesBundleRemoteConfig),
                         (offerPriority, scenesWithOffer, showOfferAfterCompleteMission), (), ())
};

}  // namespace Offers

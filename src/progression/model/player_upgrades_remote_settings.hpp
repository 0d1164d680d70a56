#pragma once
// PlayerUpgradesRemoteSettings: the gym's player upgrades
// ("player_skills_remote_settings"): per skill key its levels in order, each
// with the gym level it needs, its value upgraders (their JSON text) and the
// items it costs.
//
// It also reads its own remote text: the engine JSON form, whose list
// replaces the record's (an empty list when the text is bad).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "base/model/vocabulary/object_upgraders_list.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"

namespace Progression {

struct PlayerUpgradeKey {
    std::string key;  // the skill's key
};
BOOST_DESCRIBE_STRUCT(PlayerUpgradeKey, (), (key))

struct UpgradeLevelUpgradeInfo {
    int targetGymLevel = 0;
    Base::ObjectUpgradersList objectUpgradersList;
    Base::ItemsList ingredients;
};
BOOST_DESCRIBE_STRUCT(UpgradeLevelUpgradeInfo, (), (targetGymLevel, objectUpgradersList, ingredients))

struct UpgradeLevelInfoList {
    std::vector<UpgradeLevelUpgradeInfo> skillUpgradeInfos;  // index 0 is level 1
};
BOOST_DESCRIBE_STRUCT(UpgradeLevelInfoList, (), (skillUpgradeInfos))

struct SkillInfo {
    UpgradeLevelInfoList skillLevelUpgradeInfoList;
};
BOOST_DESCRIBE_STRUCT(SkillInfo, (), (skillLevelUpgradeInfoList))

struct PlayerUpgradeRemoteSettings {
    PlayerUpgradeKey playerSkillKey;
    SkillInfo skillInfo;
};
BOOST_DESCRIBE_STRUCT(PlayerUpgradeRemoteSettings, (), (playerSkillKey, skillInfo))

class PlayerUpgradesRemoteSettings : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<PlayerUpgradeRemoteSettings> playerSkillRemoteSettingsList;

    std::string GetTextValue() override;
    void CreateObject(const std::string& value) override;

    BOOST_DESCRIBE_CLASS(PlayerUpgradesRemoteSettings, (), (playerSkillRemoteSettingsList), (), ())
};

}  // namespace Progression

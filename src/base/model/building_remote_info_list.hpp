#pragma once
// BuildingRemoteInfoList: the building rules of the remote configuration
// ("building_remote_info_list"): per building type the condition under which
// it is available and its rules.
//
// It reads its own remote text, in either of two forms: the engine JSON form
// of the record, or a list of entries {json, info: {type, json}} in the
// general JSON, where `json` is the entry without its rules and `info`
// names the rules' class and carries their JSON.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "base/model/building_info.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "core/conditions/condition.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"

namespace Base {

struct BuildingRemoteInfo {
    BuildingType buildingType = BuildingType::None;
    std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> buildingAvailableCondition;
    std::shared_ptr<Buildings::IBuildingInfo> buildingInfo;
};
BOOST_DESCRIBE_STRUCT(BuildingRemoteInfo, (), (buildingType, buildingAvailableCondition, buildingInfo))

class BuildingRemoteInfoList : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<BuildingRemoteInfo> buildingRemoteInfos;

    BuildingRemoteInfoList() = default;
    // The rules read from a remote text (see CreateObject).
    explicit BuildingRemoteInfoList(const std::string& text);

    // The engine JSON form of the record.
    std::string GetTextValue() override;
    // The engine form when it reads the text; else the list form in the
    // general JSON (a text neither reads gives an empty list, logged).
    // In the list form an entry without a rules type stands as an empty
    // entry; rules whose class is unknown or whose JSON fails are none.
    void CreateObject(const std::string& value) override;

    // The rules of the first entry of that type, or none.
    Buildings::IBuildingInfo* GetBuildingInfo(BuildingType buildingType) const;

    BOOST_DESCRIBE_CLASS(BuildingRemoteInfoList, (), (buildingRemoteInfos), (), ())
};

}  // namespace Base

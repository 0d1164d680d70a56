#pragma once
// BotRemoteInfo: a remote override of one bot preset of a level, matched by
// its save key: active or not, and the preset's overriding data.
//
// The overriding data are kept as {type, json} records (the concrete
// class's full name and its engine-form JSON). OverridingData re-creates
// them on first use through the unit overriding-data slot, whose allow-list
// names the classes a remote text may create: an element with an empty
// json, or whose type the slot does not allow (another base included), is
// skipped with one error line. The list is then kept until
// SetOverridingData, which replaces the records by one per given object.
// Each record re-created keeps its remote ranges (IOverridingData::
// KeepRemoteRanges).
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_custom_save_info.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

class BotRemoteInfo {
public:
    using OverridingDataList = std::vector<std::shared_ptr<Units::IOverridingData>>;

    std::string id;
    bool isActive = false;
    std::vector<Core::JsonObjectCustomSaveInfo> overridingDataJsons;

    const OverridingDataList& OverridingData() const;
    void SetOverridingData(const OverridingDataList& list);

    BOOST_DESCRIBE_CLASS(BotRemoteInfo, (), (id, isActive, overridingDataJsons), (), ())

private:
    mutable std::optional<OverridingDataList> overridingData;
};

}  // namespace Level

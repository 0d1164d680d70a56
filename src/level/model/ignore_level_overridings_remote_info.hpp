#pragma once
// IgnoreLevelOverridingsRemoteInfo: the types of overriding data that levels
// must not impose ("ignore_level_overridings_remote_info"); an enemy preset
// neutralises its own data of these types so that the remote per-enemy-kind
// data take effect. Only the elements' types matter.
//
// It reads its own remote text: the engine JSON form of the record.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "persistence/records/i_nuvokit_text_custom_parser.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

class IgnoreLevelOverridingsRemoteInfo : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<std::shared_ptr<Units::IOverridingData>> ignoreOverridingDatas;

    // The engine JSON form of the record.
    std::string GetTextValue() override;
    // Parses the text in the engine form (an empty record when it is empty
    // or unreadable, which is logged) and takes its ignoreOverridingDatas.
    void CreateObject(const std::string& value) override;
    // CreateObject that tells whether the text was read: false after the
    // one error line of an unreadable text, the record then empty. An empty
    // text reads as the empty record.
    bool TryCreateObject(const std::string& value);

    // The concrete types of ignoreOverridingDatas, built on first use and
    // kept.
    const std::vector<std::type_index>& OverridingDataTypes();

    BOOST_DESCRIBE_CLASS(IgnoreLevelOverridingsRemoteInfo, (), (ignoreOverridingDatas), (), ())

private:
    std::optional<std::vector<std::type_index>> overridingDataTypes;
};

}  // namespace Level

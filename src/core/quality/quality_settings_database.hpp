/*
 * Keeps the settings of quality levels in a map ordered by level and answers lookups through the
 * base database interface; the map is public and described for reflection, so outside code can
 * fill it.
 */
#pragma once
// QualitySettingsDatabase: the game's quality database, a table from level
// to its settings ("Quality.Implementations.QualitySettingsDatabase").
#include <boost/describe/class.hpp>
#include <map>

#include "core/quality/base_quality_settings_database.hpp"

namespace Quality::Implementations {

using FyrnCommon::QualitySettings::Core::BaseQualitySettingsInfo;
using FyrnCommon::QualitySettings::Core::QualityLevelType;

class QualitySettingsDatabase : public FyrnCommon::QualitySettings::Core::BaseQualitySettingsDatabase {
public:
    std::map<QualityLevelType, BaseQualitySettingsInfo> qualitySettingsInfoDictionary;

    // The result points into the map: it stays valid until that entry is erased, and the caller
    // must not delete it.
    const BaseQualitySettingsInfo* GetQualitySetting(QualityLevelType type) const override {
        auto it = qualitySettingsInfoDictionary.find(type);
        return it == qualitySettingsInfoDictionary.end() ? nullptr : &it->second;
    }

    BOOST_DESCRIBE_CLASS(QualitySettingsDatabase, (), (qualitySettingsInfoDictionary), (), ())
};

}  // namespace Quality::Implementations

#pragma once
// EnemyPresetRemoteInfo: the remote override of one enemy preset of a
// level, matched by id (the preset's save key): its spawn status, the enemy
// unit key, the skin (an index below 0 keeps the template's) and the
// overriding data. SetOverridingData stores a copy of each given object, so
// that later changes to the caller's objects leave the record as it was.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

struct EnemyPresetRemoteInfo {
    using OverridingDataList = std::vector<std::shared_ptr<Units::IOverridingData>>;

    std::string id;
    bool isActive = false;
    EnemyTypeKey enemyType;
    Units::EnemySkinIndex enemySkin;
    OverridingDataList overridingData;

    const OverridingDataList& OverridingData() const { return overridingData; }
    void SetOverridingData(const OverridingDataList& list) {
        overridingData.clear();
        for (const auto& data : list)
            if (data) overridingData.push_back(data->Clone());
    }
};
BOOST_DESCRIBE_STRUCT(EnemyPresetRemoteInfo, (), (id, isActive, enemyType, enemySkin, overridingData))

}  // namespace Level

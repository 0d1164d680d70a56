#pragma once
// SurvivorSaveDataList: the unlocked survivors ("unlocked_survivals").
#include <boost/describe/class.hpp>
#include <vector>

#include "base/model/survivor_save_data.hpp"

namespace Base {

struct SurvivorSaveDataList {
    std::vector<SurvivorSaveData> survivorsSaveData;
};
BOOST_DESCRIBE_STRUCT(SurvivorSaveDataList, (), (survivorsSaveData))

}  // namespace Base

#pragma once
// LevelInfo and LevelsInfos: the ordered level entries of a location, each
// with its open rule and whether the location rotation skips it once
// played. A new entry opens from the start.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/i_level_open_type.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace Level {

struct LevelInfo {
    LevelLink levelLink;
    std::shared_ptr<ILevelOpenType> openType = std::make_shared<AlwaysOpenLevelType>();
    bool isPlayOnce = false;

    const std::string& LevelKey() const { return levelLink.levelKey; }
};
BOOST_DESCRIBE_STRUCT(LevelInfo, (), (levelLink, openType, isPlayOnce))

struct LevelsInfos {
    std::vector<LevelInfo> levels;
};
BOOST_DESCRIBE_STRUCT(LevelsInfos, (), (levels))

}  // namespace Level

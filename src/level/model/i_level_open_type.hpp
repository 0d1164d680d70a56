#pragma once
// The open rules of a level entry of a location (ILevelOpenType, held by
// reference and named by its class): open from the start, locked until a
// mission opens it, open once another level is completed, or open from an
// experience level. Their checkers and descriptions come with the level
// opening rules.
#include <boost/describe/class.hpp>

#include "level/model/vocabulary/level_link.hpp"

namespace Level {

class ILevelOpenType {
public:
    virtual ~ILevelOpenType() = default;
};

class AlwaysOpenLevelType : public ILevelOpenType {
public:
    BOOST_DESCRIBE_CLASS(AlwaysOpenLevelType, (), (), (), ())
};

class AlwaysLockedType : public ILevelOpenType {
public:
    BOOST_DESCRIBE_CLASS(AlwaysLockedType, (), (), (), ())
};

class OpenLevelByCompleteLevelData : public ILevelOpenType {
public:
    LevelLink levelToComplete;

    const std::string& LevelKeyToComplete() const { return levelToComplete.levelKey; }

    BOOST_DESCRIBE_CLASS(OpenLevelByCompleteLevelData, (), (levelToComplete), (), ())
};

class OpenLevelByExperienceLevelData : public ILevelOpenType {
public:
    int experienceLevel = 0;

    int ExperienceLevel() const { return experienceLevel; }

    BOOST_DESCRIBE_CLASS(OpenLevelByExperienceLevelData, (), (experienceLevel), (), ())
};

}  // namespace Level

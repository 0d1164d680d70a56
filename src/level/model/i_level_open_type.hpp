#pragma once
// The open rules of a level entry of a location (ILevelOpenType, held by
// reference and named by its class): open from the start, locked until a
// mission opens it, open once another level is completed, or open from an
// experience level. Each makes its level's checker (through the factory of
// the opening runtime) and says why its level is closed.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "level/model/open_level_checker.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace Level {

class ILevelOpenType {
public:
    virtual ~ILevelOpenType() = default;
    virtual std::shared_ptr<OpenLevelChecker> CreateOpenLevelChecker(const std::string& levelKey,
                                                                     IOpenLevelCheckerFactory& factory) const = 0;
    virtual std::string ClosedLevelDescription() const = 0;
};

class AlwaysOpenLevelType : public ILevelOpenType {
public:
    std::shared_ptr<OpenLevelChecker> CreateOpenLevelChecker(const std::string& levelKey,
                                                             IOpenLevelCheckerFactory& factory) const override {
        return factory.CreateAlwaysLockedLevelChecker(levelKey);
    }
    std::string ClosedLevelDescription() const override { return {}; }

    BOOST_DESCRIBE_CLASS(AlwaysOpenLevelType, (), (), (), ())
};

class AlwaysLockedType : public ILevelOpenType {
public:
    std::shared_ptr<OpenLevelChecker> CreateOpenLevelChecker(const std::string& levelKey,
                                                             IOpenLevelCheckerFactory& factory) const override {
        return factory.CreateAlwaysLockedLevelChecker(levelKey);
    }
    std::string ClosedLevelDescription() const override { return {}; }

    BOOST_DESCRIBE_CLASS(AlwaysLockedType, (), (), (), ())
};

class OpenLevelByCompleteLevelData : public ILevelOpenType {
public:
    LevelLink levelToComplete;

    const std::string& LevelKeyToComplete() const { return levelToComplete.levelKey; }

    std::shared_ptr<OpenLevelChecker> CreateOpenLevelChecker(const std::string& levelKey,
                                                             IOpenLevelCheckerFactory& factory) const override {
        return factory.CreateOpenLevelByCompleteLevelChecker(*this, levelKey);
    }
    // "Complete level " + the display name of the level + " to open this
    // level".
    std::string ClosedLevelDescription() const override;

    BOOST_DESCRIBE_CLASS(OpenLevelByCompleteLevelData, (), (levelToComplete), (), ())
};

class OpenLevelByExperienceLevelData : public ILevelOpenType {
public:
    int experienceLevel = 0;

    int ExperienceLevel() const { return experienceLevel; }

    std::shared_ptr<OpenLevelChecker> CreateOpenLevelChecker(const std::string& levelKey,
                                                             IOpenLevelCheckerFactory& factory) const override {
        return factory.CreateOpenLevelByExperienceLevelChecker(*this, levelKey);
    }
    // "Level {0} required".
    std::string ClosedLevelDescription() const override;

    BOOST_DESCRIBE_CLASS(OpenLevelByExperienceLevelData, (), (experienceLevel), (), ())
};

}  // namespace Level

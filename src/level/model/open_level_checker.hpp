#pragma once
// OpenLevelChecker: watches for the moment a closed level opens and reports
// it once through OnLevelOpened (the opening registry then opens the
// level). CheckIfLevelOpenedOnStart runs at the first level creation after
// start-up; Dispose drops what the checker follows. The checkers are made
// by the level opening runtime through IOpenLevelCheckerFactory, one per
// kind of open rule, and held by shared pointers.
#include <memory>
#include <string>

#include "platform/events/event.hpp"

namespace Level {

class OpenLevelByCompleteLevelData;
class OpenLevelByExperienceLevelData;

class OpenLevelChecker : public std::enable_shared_from_this<OpenLevelChecker> {
public:
    explicit OpenLevelChecker(std::string levelKey) : levelKey_(std::move(levelKey)) {}
    OpenLevelChecker(const OpenLevelChecker&) = delete;
    OpenLevelChecker& operator=(const OpenLevelChecker&) = delete;
    virtual ~OpenLevelChecker() = default;

    const std::string& LevelKey() const { return levelKey_; }
    Engine::Event<const std::string&>& OnLevelOpened() { return onLevelOpened_; }

    virtual void CheckIfLevelOpenedOnStart() = 0;
    void LevelOpened() { onLevelOpened_.Raise(levelKey_); }
    virtual void Dispose() {}

protected:
    // Reports the opening and stops following: the registry may let go of
    // the checker while it hears of the opening, so the checker keeps itself
    // alive until it is done.
    void OpenAndDispose() {
        std::shared_ptr<OpenLevelChecker> self = weak_from_this().lock();
        LevelOpened();
        Dispose();
    }

private:
    std::string levelKey_;
    Engine::Event<const std::string&> onLevelOpened_;
};

class IOpenLevelCheckerFactory {
public:
    virtual ~IOpenLevelCheckerFactory() = default;
    virtual std::shared_ptr<OpenLevelChecker> CreateAlwaysLockedLevelChecker(const std::string& levelKey) = 0;
    virtual std::shared_ptr<OpenLevelChecker> CreateOpenLevelByCompleteLevelChecker(
        const OpenLevelByCompleteLevelData& data, const std::string& levelKey) = 0;
    virtual std::shared_ptr<OpenLevelChecker> CreateOpenLevelByExperienceLevelChecker(
        const OpenLevelByExperienceLevelData& data, const std::string& levelKey) = 0;
};

}  // namespace Level

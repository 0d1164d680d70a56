#pragma once
// Conditions on the story-mission cursor.
//
// MissionCondition: passed once at least `missionNumber` story missions lie
// before the current one; it raises on every mission start while passed.
// MissionNumberCondition: passed unless its number lies after the current
// story mission; it raises at most once, on the first mission start that
// finds it passed, and follows nothing when created already passed.
#include <boost/describe/class.hpp>
#include <memory>

#include "core/conditions/condition.hpp"
#include "missions/model/vocabulary/mission_number.hpp"

namespace Missions {
class IMission;
class MissionChapterInfo;
}  // namespace Missions

namespace Missions::Conditions {

class MissionCondition : public FYRNCommon::Conditions::ICondition {
public:
    explicit MissionCondition(int missionNumber);

    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override;
    void Dispose() override { subscription.Reset(); }

private:
    void OnMissionStarted(IMission* mission, MissionChapterInfo* chapter);

    Engine::Event<ICondition*> onPassed;
    int missionNumber;
    Engine::Subscription subscription;
};

class MissionNumberCondition : public FYRNCommon::Conditions::ICondition {
public:
    explicit MissionNumberCondition(Missions::MissionNumber missionNumber);

    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return missionNumber.IsLessOrEqualToCurrent(); }
    void Dispose() override { subscription.Reset(); }
    const Missions::MissionNumber& MissionNumber() const { return missionNumber; }

private:
    void OnMissionStarted(IMission* mission, MissionChapterInfo* chapter);

    Engine::Event<ICondition*> onPassed;
    Missions::MissionNumber missionNumber;
    Engine::Subscription subscription;
};

// A record of the remote configuration that builds a MissionNumberCondition.
class MissionNumberConditionCreator : public FYRNCommon::Conditions::Creators::IConditionCreator {
public:
    Missions::MissionNumber missionNumber;

    std::unique_ptr<FYRNCommon::Conditions::ICondition> Create() const override;

    BOOST_DESCRIBE_CLASS(MissionNumberConditionCreator, (), (missionNumber), (), ())
};

}  // namespace Missions::Conditions

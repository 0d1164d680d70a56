#pragma once
// PatrolOverridingData: the unit overriding record of a patrol: its points,
// the wait at each, the patrol speed coefficient and whether the unit
// returns to its circuit after losing its target. The points are scene
// objects and have no JSON form; the other values do. A coefficient of 0 or
// less keeps the component's own (IgnoreLevelData sets it so); read from the
// remote configuration, one that is not finite or above
// MAX_REMOTE_SPEED_COEFFICIENT (100) keeps it too, with one error line.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Engine {
class Transform;
}

namespace Behaviour {

class PatrolOverridingData : public Units::IOverridingData {
public:
    static constexpr float MAX_REMOTE_SPEED_COEFFICIENT = 100.0f;

    std::vector<Engine::Ref<Engine::Transform>> patrolPoints;
    float patrolDelay = 0.0f;
    float patrolSpeedCoefficient = 0.0f;
    bool shouldReturnToPointsAfterUnitMissed = true;

    PatrolOverridingData() = default;
    PatrolOverridingData(const PatrolOverridingData& other);
    PatrolOverridingData& operator=(const PatrolOverridingData&) = delete;

    // A record of the same values without the points.
    const Units::IOverridingData& GetJsonObject() const override;
    // With another patrol record: its points with this record's values;
    // otherwise the other record itself.
    std::shared_ptr<Units::IOverridingData> Combine(const std::shared_ptr<Units::IOverridingData>& other) override;
    void IgnoreLevelData() override { patrolSpeedCoefficient = -1.0f; }
    void KeepRemoteRanges(const std::string& source) override;
    // The same values (floats approximately), the same number of points
    // (the points themselves are not compared).
    bool IsEqual(const Units::IOverridingData* other) const;
    std::shared_ptr<Units::IOverridingData> Clone() const override;

    BOOST_DESCRIBE_CLASS(PatrolOverridingData, (),
                         (patrolDelay, patrolSpeedCoefficient, shouldReturnToPointsAfterUnitMissed), (), ())

private:
    mutable std::shared_ptr<PatrolOverridingData> jsonObject_;
};

}  // namespace Behaviour

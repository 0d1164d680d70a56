/*
 * Copies, merges, compares and range-checks patrol records. Clone and Combine both go through the
 * copy constructor, which decides what a duplicate carries; GetJsonObject instead builds a reduced
 * record that this one owns.
 */
#include "behaviour/model/patrol_overriding_data.hpp"

#include <cmath>

#include "core/settings/remote_range.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/mathf.hpp"

namespace Behaviour {

// The cached jsonObject_ is left out, so a copy starts without one and builds its own on demand.
PatrolOverridingData::PatrolOverridingData(const PatrolOverridingData& other)
    : Units::IOverridingData(),
      patrolPoints(other.patrolPoints),
      patrolDelay(other.patrolDelay),
      patrolSpeedCoefficient(other.patrolSpeedCoefficient),
      shouldReturnToPointsAfterUnitMissed(other.shouldReturnToPointsAfterUnitMissed) {}

const Units::IOverridingData& PatrolOverridingData::GetJsonObject() const {
    auto record = std::make_shared<PatrolOverridingData>();
    record->patrolDelay = patrolDelay;
    record->patrolSpeedCoefficient = patrolSpeedCoefficient;
    record->shouldReturnToPointsAfterUnitMissed = shouldReturnToPointsAfterUnitMissed;
    // Each call replaces the cached record, so a reference from an earlier call is no longer valid
    // after the next one, nor once this object is gone.
    jsonObject_ = std::move(record);
    return *jsonObject_;
}

std::shared_ptr<Units::IOverridingData> PatrolOverridingData::Combine(
    const std::shared_ptr<Units::IOverridingData>& other) {
    auto* patrol = dynamic_cast<const PatrolOverridingData*>(other.get());
    // This also covers a null other, which is returned as null.
    if (patrol == nullptr) return other;
    auto combined = std::make_shared<PatrolOverridingData>(*this);
    combined->patrolPoints = patrol->patrolPoints;
    return combined;
}

bool PatrolOverridingData::IsEqual(const Units::IOverridingData* other) const {
    auto* patrol = dynamic_cast<const PatrolOverridingData*>(other);
    return patrol != nullptr && Engine::Mathf::Approximately(patrolDelay, patrol->patrolDelay) &&
           Engine::Mathf::Approximately(patrolSpeedCoefficient, patrol->patrolSpeedCoefficient) &&
           patrolPoints.size() == patrol->patrolPoints.size() &&
           shouldReturnToPointsAfterUnitMissed == patrol->shouldReturnToPointsAfterUnitMissed;
}

void PatrolOverridingData::KeepRemoteRanges(const std::string& source) {
    // NaN fails the comparison and negative infinity fails isfinite, so both go on to the range
    // check below; 0 and -1 stop here unchanged.
    if (patrolSpeedCoefficient <= 0.0f && std::isfinite(patrolSpeedCoefficient)) return;  // keeps the unit's own
    // A coefficient of 2.5 is kept, while 150 is out of range and becomes -1, the same value
    // IgnoreLevelData sets.
    if (!Core::RemoteRange::IsWithin(patrolSpeedCoefficient, 0.0f, MAX_REMOTE_SPEED_COEFFICIENT,
                                     source + " patrolSpeedCoefficient", "the patrol keeps its own"))
        patrolSpeedCoefficient = -1.0f;
}

std::shared_ptr<Units::IOverridingData> PatrolOverridingData::Clone() const {
    return std::make_shared<PatrolOverridingData>(*this);
}

}  // namespace Behaviour

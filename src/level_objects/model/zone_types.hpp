#pragma once
// The records of the level's zones: the zone's state and action (what a
// zone's components follow), an animator a zone drives, the stumble kinds
// of an animation patch and what a slowdown patch took from a unit.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/object.hpp"

namespace Engine {
class Animator;
}
namespace Units {
class BaseUnit;
}

namespace LevelObjects {

// None until a unit first comes near; Combat while one is near, Idle once
// the last one left. Attacking is set only by SetState.
enum class ZoneState { None = 0, Idle = 1, Combat = 2, Attacking = 3 };
BOOST_DESCRIBE_ENUM(ZoneState, None, Idle, Combat, Attacking)

enum class ZoneAction { None = 0, Attack = 1 };
BOOST_DESCRIBE_ENUM(ZoneAction, None, Attack)

// The one-off animation an animation patch triggers; the animator trigger
// is the member's name.
enum class TriggerCharacterAnimationTypes { None = 0, Stumble = 1 };
BOOST_DESCRIBE_ENUM(TriggerCharacterAnimationTypes, None, Stumble)

// An animator of a zone: its "State" follows the zone's state and its
// "Action" the zone's actions when shouldChangeActionRuntime; its state
// starts as defaultZoneState, after defaultStateDelay seconds of real time
// when that is above 0.
struct ZoneAnimationInfo {
    bool shouldChangeActionRuntime = true;
    ZoneState defaultZoneState = ZoneState::None;
    float defaultStateDelay = 0.0f;
    Engine::Ref<Engine::Animator> animator;
};
BOOST_DESCRIBE_STRUCT(ZoneAnimationInfo, (), (shouldChangeActionRuntime, defaultZoneState, defaultStateDelay, animator))

// A unit a slowdown patch holds and the part of its speed multiplier the
// patch took, which it gives back exactly.
struct SlowdownZoneInfo {
    Engine::Ref<Units::BaseUnit> unit;
    float loseSpeed = 0.0f;
};

}  // namespace LevelObjects

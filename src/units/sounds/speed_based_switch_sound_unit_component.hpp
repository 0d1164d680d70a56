#pragma once
// SpeedBasedSwitchSoundUnitComponent: two loops switched by the unit's
// speed. At initialisation it takes the unit as a BaseUnit and follows its
// OnMove (raised each frame while the unit is alive, with the displacement
// since the previous frame). On each move the speed is the displacement's
// length over the frame's duration; greaterEqualSpeedController is
// switched on when the speed is at least speedToChangeSound, else off, and
// lessSpeedController the other way round, so exactly one plays. A frame of
// zero duration gives an infinite speed, which counts as fast.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseUnit;

class SpeedBasedSwitchSoundUnitComponent : public UnitComponent<BaseObject> {
public:
    float speedToChangeSound = 0;
    Engine::Ref<PlayerEntranceLoopSoundController> greaterEqualSpeedController;
    Engine::Ref<PlayerEntranceLoopSoundController> lessSpeedController;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;

    // The speed from a displacement over a frame of the duration.
    static float SpeedOf(const glm::vec3& displacement, float frameDuration);

    BOOST_DESCRIBE_CLASS(SpeedBasedSwitchSoundUnitComponent, (),
                         (speedToChangeSound, greaterEqualSpeedController, lessSpeedController), (), ())

private:
    void OnMove(const glm::vec3& displacement);

    Engine::Ref<BaseUnit> attachedUnit;
    Engine::Subscription moveSubscription;
};

}  // namespace Units

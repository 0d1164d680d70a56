#pragma once
// EnergyMapPointer: the running figure that moves along the travel line on
// the map, made from the energy settings' pointer template. When it is
// created its animator plays the moving animation ("IsMoving" and "IsMelee"
// on, "Speed" 1). Initialize plays its show animation; Dispose plays its
// hide animation and then calls back (at once without one; never once the
// pointer is gone).
#include <boost/describe/class.hpp>
#include <functional>

#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"

namespace WorldMap {

class EnergyMapPointer : public Engine::Behaviour {
public:
    static constexpr const char* IS_MOVING_KEY = "IsMoving";
    static constexpr const char* IS_MELEE_KEY = "IsMelee";
    static constexpr const char* SPEED_KEY = "Speed";
    static constexpr int IsMovingHashKey = Engine::Animator::StringToHash(IS_MOVING_KEY);
    static constexpr int IsMeleeHashKey = Engine::Animator::StringToHash(IS_MELEE_KEY);
    static constexpr int SpeedHashKey = Engine::Animator::StringToHash(SPEED_KEY);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<UI::BaseAnimation> showHideAnimation;

    void Initialize();
    void Dispose(std::function<void()> callback);

    BOOST_DESCRIBE_CLASS(EnergyMapPointer, (), (animator, showHideAnimation), (), ())

protected:
    void Awake() override;
};

}  // namespace WorldMap

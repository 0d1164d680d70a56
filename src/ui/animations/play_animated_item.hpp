#pragma once
// PlayAnimatedItem: plays its animations once (show, then hide) and
// destroys its object when the longest of them has finished.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

class PlayAnimatedItem : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BaseAnimation>> animations;

    void Play();

    BOOST_DESCRIBE_CLASS(PlayAnimatedItem, (), (animations), (), ())
};

}  // namespace UI

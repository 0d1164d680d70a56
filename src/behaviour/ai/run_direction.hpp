#pragma once
// RunDirection: the marker on the ground that shows where a unit runs: its
// show and hide animations, the sprite renderer that draws it and the
// transform that stretches with the distance. A template of the shared AI
// settings.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "ui/animations/base_animation.hpp"

namespace Behaviour {

class RunDirection : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<UI::BaseAnimation>>& ShowHideAnimations() const { return showHideAnimations; }
    const Engine::Ref<Engine::SpriteRenderer>& Renderer() const { return renderer; }
    const Engine::Ref<Engine::Transform>& DistanceChangeObject() const { return distanceChangeObject; }

private:
    std::vector<Engine::Ref<UI::BaseAnimation>> showHideAnimations;
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Transform> distanceChangeObject;

    BOOST_DESCRIBE_CLASS(RunDirection, (), (), (), (showHideAnimations, renderer, distanceChangeObject))
};

}  // namespace Behaviour

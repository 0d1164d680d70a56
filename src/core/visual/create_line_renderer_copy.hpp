#pragma once
// CreateLineRendererCopy: when started, makes a line from spawnLineRenderer
// at the source line's position and rotation, as a child of the source
// line, with the source's world-space flag, width curve, alignment, corner
// vertices and points.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/line_renderer.hpp"

namespace Core {

class CreateLineRendererCopy : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LineRenderer> originalLineRenderer;
    Engine::Ref<Engine::LineRenderer> spawnLineRenderer;

    void Start() override;
    Engine::LineRenderer* Copy() const { return copy.Get(); }

    BOOST_DESCRIBE_CLASS(CreateLineRendererCopy, (), (originalLineRenderer, spawnLineRenderer), (), ())

private:
    Engine::Ref<Engine::LineRenderer> copy;
};

}  // namespace Core

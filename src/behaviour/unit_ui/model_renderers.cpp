/*
 * Renders a copy of a scene object from the moment the component starts, supplying the base class
 * with that copy's transform, or null without one.
 */
#include "behaviour/unit_ui/model_renderers.hpp"

namespace Behaviour {

Engine::Transform* UiSceneObjectSelfRenderer::RenderedObjectTransform() const {
    Engine::GameObject* rendered = renderedObject.Get();
    return rendered != nullptr ? rendered->transform() : nullptr;
}

void UiSceneObjectSelfRenderer::Start() { StartRendering(templateObject.Get(), std::nullopt); }

}  // namespace Behaviour

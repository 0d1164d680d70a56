/*
 * Builds the second line once, in Start, so later changes to the source line are not carried over.
 * Nothing is made unless both references are set.
 */
#include "core/visual/create_line_renderer_copy.hpp"

#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"

namespace Core {

void CreateLineRendererCopy::Start() {
    Engine::LineRenderer* source = originalLineRenderer.Get();
    if (source == nullptr || !spawnLineRenderer) return;
    Engine::Transform* at = source->transform();
    Engine::LineRenderer* line = Engine::Instantiate(spawnLineRenderer.Get(), at->position(), at->rotation(), at);
    if (line == nullptr) return;
    // The points below are copied as plain numbers, so this flag must match the source for them to
    // be read in the same space.
    line->useWorldSpace = source->useWorldSpace;
    line->widthCurve = source->widthCurve;
    line->alignment = source->alignment;
    line->numCornerVertices = source->numCornerVertices;
    line->SetPositions(source->GetPositions());
    copy = line;
}

}  // namespace Core

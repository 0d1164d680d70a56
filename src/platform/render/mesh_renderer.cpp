/*
 * Looks the mesh filter up on every call and caches no pointer.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/object/game_object.hpp"
#include "platform/render/mesh_filter.hpp"

namespace Engine {

MeshFilter* MeshRenderer::meshFilter() const { return GetComponent<MeshFilter>(); }

}  // namespace Engine

/*
 * Binds the render types to the string names they are registered under, in one call. Materials and
 * meshes go in as settings assets, which renderers and other users refer to, while the rest go in
 * as components.
 */
#include "platform/render/render_types.hpp"

#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_cutter.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine {

void RegisterRenderTypes() {
    RegisterSettingsAsset<Material>("Engine.Material");
    RegisterSettingsAsset<Mesh>("Engine.Mesh");
    // The base Renderer has no entry of its own: its constructor is protected, so it exists only
    // as part of a derived component, and those derived types are what gets registered.
    RegisterComponent<SpriteRenderer>("Engine.SpriteRenderer");
    RegisterComponent<MeshFilter>("Engine.MeshFilter");
    RegisterComponent<MeshRenderer>("Engine.MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
    RegisterComponent<MeshCutter>("Engine.MeshCutter");
    RegisterComponent<LineRenderer>("Engine.LineRenderer");
    RegisterComponent<TrailRenderer>("Engine.TrailRenderer");
    RegisterComponent<ParticleSystem>("Engine.ParticleSystem");
    RegisterComponent<Light>("Engine.Light");
    RegisterComponent<Camera>("Engine.Camera");
}

}  // namespace Engine

#include "core/visual/material_mixer.hpp"

#include <algorithm>

#include "platform/render/skinned_mesh_renderer.hpp"

namespace Core {

void MaterialMixer::AddRenderer(Engine::Renderer* renderer) {
    if (dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer) == nullptr) return;
    auto same = [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; };
    if (std::find_if(current_.begin(), current_.end(), same) != current_.end()) return;
    current_.emplace_back(renderer);
}

void MaterialMixer::ResetRenderers() { current_ = renderers; }

}  // namespace Core

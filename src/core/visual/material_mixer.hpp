#pragma once
// MaterialMixer: blends the materials of a unit's skinned renderers toward
// a death material (burnt or electrified units).
//
// `renderers` is the authored list; allRenderers the renderers in use: a
// copy of the authored list after ResetRenderers (units call it when they
// spawn), plus what AddRenderer added (a skinned renderer not yet in use;
// others are ignored; during a blend its materials join the blend at once).
// FindRenderers fills the authored list with every skinned renderer below
// the object.
//
// BlendMaterials(info): the renderers' own materials (Renderer::materials)
// become the source materials and a fresh copy of each the blend start;
// then a tween of v from 0 to 1 over info.duration, eased by info.curve
// (linked to the object), sets at every step, for each property entry and
// each source material: on a material of the entry's shader the entry's
// property to start + a x (target - start) with a = v clamped to 0..1 (a
// colour channel by channel); on a material of another shader the whole
// material to the blend between its start copy and the target at v. The
// blend ends (IsBlending false) when the tween completes. A new blend
// stops the running one; a blend without a target material logs an error
// and does nothing.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "core/visual/material_mixing_info.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/tween/tween.hpp"

namespace Core {

class MaterialMixer : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> renderers;

    void Awake() override { ResetRenderers(); }
    void OnDestroy() override;

    void BlendMaterials(const MaterialMixingInfo& info);
    void AddRenderer(Engine::Renderer* renderer);
    void ResetRenderers();
    void FindRenderers();

    bool IsBlending() const { return isBlending; }
    const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>& AllRenderers() const { return allRenderers; }
    const std::vector<Engine::Ref<Engine::Material>>& SourceMaterials() const { return sourceMaterials; }

    BOOST_DESCRIBE_CLASS(MaterialMixer, (), (renderers), (), ())

private:
    void Join(Engine::SkinnedMeshRenderer& renderer);
    void ApplyBlend(float v);

    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> allRenderers;
    std::vector<Engine::Ref<Engine::Material>> sourceMaterials;
    std::vector<std::unique_ptr<Engine::Material>> blendMaterials;
    MaterialMixingInfo blendInfo;
    Engine::TweenPtr blendTween;
    bool isBlending = false;
};

}  // namespace Core

/*
 * Writes blended values into the renderers' live materials at every tween step, always reading the
 * start values from separate copies. BlendMaterials fills the two material lists through Join and
 * starts the tween, whose setter calls ApplyBlend. AddRenderer can extend both lists while the
 * tween runs.
 */
#include "core/visual/material_mixer.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/util/mathf.hpp"

namespace Core {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void MaterialMixer::OnDestroy() {
    // The tween's callbacks capture `this`, so it must not run on after the component is gone.
    if (blendTween) blendTween->Kill();
    blendTween.reset();
}

void MaterialMixer::ResetRenderers() { allRenderers = renderers; }

// Changes only the authored list; allRenderers stays as it was until ResetRenderers copies it
// over.
void MaterialMixer::FindRenderers() {
    renderers.clear();
    for (Engine::SkinnedMeshRenderer* r : GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
        renderers.emplace_back(r);
}

void MaterialMixer::AddRenderer(Engine::Renderer* renderer) {
    auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer);
    if (skinned == nullptr) return;
    auto same = [&](const Engine::Ref<Engine::SkinnedMeshRenderer>& r) { return r.Get() == skinned; };
    // A renderer listed twice would have its materials joined twice.
    if (std::find_if(allRenderers.begin(), allRenderers.end(), same) != allRenderers.end()) return;
    allRenderers.emplace_back(skinned);
    // A late renderer starts from its present look but takes the running value: joined at v = 0.6,
    // it is 60% of the way to the target at the next step.
    if (isBlending) Join(*skinned);
}

void MaterialMixer::Join(Engine::SkinnedMeshRenderer& renderer) {
    for (Engine::Material* material : renderer.materials()) {
        // An empty slot is left out of both lists, so index i names a source material and its own
        // start copy in each. ApplyBlend relies on this pairing.
        if (material == nullptr) continue;
        sourceMaterials.emplace_back(material);
        blendMaterials.push_back(material->Copy());
    }
}

void MaterialMixer::BlendMaterials(const MaterialMixingInfo& info) {
    if (!info.material) {
        CustomDebug::LogError("MaterialMixer (" + Engine::Log::Printable(gameObject()->name()) +
                              "): a blend without a target material");
        return;
    }
    // The old tween has to stop before the lists are rebuilt, or its steps would write its own
    // progress into the new blend.
    if (blendTween) blendTween->Kill();
    // Stored as a member because ApplyBlend reads it on later frames, after the caller's `info`
    // may be gone.
    blendInfo = info;
    sourceMaterials.clear();
    blendMaterials.clear();
    for (const auto& renderer : allRenderers)
        if (renderer) Join(*renderer);
    isBlending = true;
    // The getter and setter outlive this call, so the tweened number lives on the heap, shared by
    // both.
    auto value = std::make_shared<float>(0.0f);
    blendTween = Engine::TweenTo<float>([value] { return *value; },
                                        [this, value](const float& v) {
                                            *value = v;
                                            ApplyBlend(v);
                                        },
                                        1.0f, info.duration);
    blendTween->SetEase(info.curve).SetLink(gameObject()).OnComplete([this] { isBlending = false; });
}

void MaterialMixer::ApplyBlend(float v) {
    const Engine::Material* target = blendInfo.material.Get();
    if (target == nullptr) return;
    // An ease curve may leave the range 0 to 1; at v = 1.2 a single property stops at the target
    // with a = 1, while Lerp below receives 1.2.
    float a = Engine::Mathf::Clamp01(v);
    for (const MaterialPropertyInfo& property : blendInfo.propertyInfos) {
        for (std::size_t i = 0; i < sourceMaterials.size(); ++i) {
            Engine::Material* source = sourceMaterials[i].Get();
            const Engine::Material* start = blendMaterials[i].get();
            if (source == nullptr) continue;
            if (source->shader != property.shader) {
                source->Lerp(*start, *target, v);
                continue;
            }
            switch (property.type) {
                case MaterialPropertyType::Float: {
                    float from = start->GetFloat(property.name);
                    // Computed from the start copy and not from the current value, so steps do not
                    // add up. From 2 toward 6 at a = 0.25 gives 2 + 0.25 x 4 = 3.
                    source->SetFloat(property.name, from + a * (target->GetFloat(property.name) - from));
                    break;
                }
                case MaterialPropertyType::Color: {
                    Engine::Color from = start->GetColor(property.name);
                    source->SetColor(property.name, from + (target->GetColor(property.name) - from) * a);
                    break;
                }
                case MaterialPropertyType::Vector4: {
                    glm::vec4 from = start->GetVector(property.name);
                    source->SetVector(property.name, from + a * (target->GetVector(property.name) - from));
                    break;
                }
                case MaterialPropertyType::None:
                    break;
            }
        }
    }
}

}  // namespace Core

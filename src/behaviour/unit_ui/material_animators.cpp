#include "behaviour/unit_ui/material_animators.hpp"

#include <algorithm>

#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace Behaviour {
namespace {

float Clamp01(float factor) { return std::clamp(factor, 0.0f, 1.0f); }

}  // namespace

template <class TInfo>
void FloatMaterialAnimator<TInfo>::Initialize(const MaterialAnimator::Renderers& renderers) {
    const std::string& key = this->info.propertyKey;
    for (const Engine::Ref<Engine::Renderer>& ref : renderers) {
        Engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        for (const Engine::Ref<Engine::Material>& shared : renderer->sharedMaterials) {
            const Engine::Material* material = shared.Get();
            if (material != nullptr && material->HasFloat(key)) {
                startValue = material->GetFloat(key);
                break;
            }
        }
    }
}

template <class TInfo>
void FloatMaterialAnimator<TInfo>::SetFactor(Engine::Renderer* renderer, float factor) {
    if (renderer == nullptr) return;
    const float value = startValue + (this->info.targetFloat - startValue) * Clamp01(factor);
    renderer->materials(this->instances_);
    for (Engine::Material* instance : this->instances_)
        if (instance != nullptr) instance->SetFloat(this->info.propertyKey, value);
}

template <class TInfo>
bool ColorMaterialAnimator<TInfo>::Qualifies(const Engine::Material* material) const {
    if (material == nullptr || !material->HasColor(this->info.propertyKey)) return false;
    const auto& only = this->info.animateMaterials;
    return only.empty() || std::any_of(only.begin(), only.end(),
                                       [&](const Engine::Ref<Engine::Material>& m) { return m.Get() == material; });
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::Record(Engine::Renderer* renderer) {
    originalMaterialsDictionary.emplace_back(Engine::Ref<Engine::Renderer>(renderer), renderer->sharedMaterials);
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::Initialize(const MaterialAnimator::Renderers& renderers) {
    originalMaterialsDictionary.clear();
    for (const Engine::Ref<Engine::Renderer>& ref : renderers) {
        Engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        for (const Engine::Ref<Engine::Material>& shared : renderer->sharedMaterials)
            if (Qualifies(shared.Get())) startValue = shared->GetColor(this->info.propertyKey);
        Record(renderer);
    }
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::DeInitialize() {
    originalMaterialsDictionary.clear();
    materialsToAnimate.clear();
    filledRenderers.clear();
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::AddRenderer(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    for (const auto& entry : originalMaterialsDictionary)
        if (entry.first.Get() == renderer) return;
    Record(renderer);
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::SetFactor(Engine::Renderer* renderer, float factor) {
    if (renderer == nullptr) return;
    renderer->materials(this->instances_);
    const bool filled = std::any_of(filledRenderers.begin(), filledRenderers.end(),
                                    [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; });
    if (!filled) {
        filledRenderers.emplace_back(renderer);
        for (const auto& entry : originalMaterialsDictionary) {
            if (entry.first.Get() != renderer) continue;
            const std::size_t slots = std::min(entry.second.size(), this->instances_.size());
            for (std::size_t i = 0; i < slots; ++i)
                if (this->instances_[i] != nullptr && Qualifies(entry.second[i].Get()))
                    materialsToAnimate.push_back(this->instances_[i]);
        }
    }
    const Engine::Color& target = this->info.TargetColor();
    const float t = Clamp01(factor);
    const Engine::Color value{
        startValue.r + (target.r - startValue.r) * t, startValue.g + (target.g - startValue.g) * t,
        startValue.b + (target.b - startValue.b) * t, startValue.a + (target.a - startValue.a) * t};
    for (Engine::Material* instance : this->instances_)
        if (instance != nullptr &&
            std::find(materialsToAnimate.begin(), materialsToAnimate.end(), instance) != materialsToAnimate.end())
            instance->SetColor(this->info.propertyKey, value);
}

void MainColorMaterialAnimator::Initialize(const Renderers& renderers) {
    info.propertyKey = COLOR_KEY;
    ColorMaterialAnimator::Initialize(renderers);
}

void OutlineColorMaterialAnimator::Initialize(const Renderers& renderers) {
    info.propertyKey = OUTLINE_COLOR_KEY;
    ColorMaterialAnimator::Initialize(renderers);
}

void OutlineWidthMaterialAnimator::Initialize(const Renderers& renderers) {
    info.propertyKey = info.shouldUseMaxWidth ? MAX_OUTLINE_WIDTH_KEY : OUTLINE_WIDTH_KEY;
    FloatMaterialAnimator::Initialize(renderers);
}

template class FloatMaterialAnimator<FloatMaterialAnimatorInfo>;
template class FloatMaterialAnimator<OutlineAnimatorInfo>;
template class ColorMaterialAnimator<ColorMaterialAnimatorInfo>;

}  // namespace Behaviour

/*
 * Blends a float or colour shader property in a straight line from a start value, read from the
 * shared materials, to the target of the animator's info. Initialize reads the start value,
 * CollectTargets chooses which of a renderer's own copies to write, and WriteTargets computes one
 * value and sets it on all of them. The float kind takes every copy, while the colour kind
 * compares copies slot by slot with the shared materials it recorded beforehand. The concrete
 * animators only choose the property key before the common Initialize runs.
 */
#include "behaviour/unit_ui/material_animators.hpp"

#include <algorithm>
#include <string_view>

#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace Behaviour {
namespace {

float Clamp01(float factor) { return std::clamp(factor, 0.0f, 1.0f); }

}  // namespace

void MaterialAnimator::SetFactor(Engine::Renderer* renderer, float factor) {
    if (renderer == nullptr) return;
    renderer->materials(instances_);
    // CollectTargets appends, so without this the targets of the previous call would be written as
    // well.
    targets_.clear();
    CollectTargets(renderer, instances_, targets_);
    WriteTargets(targets_, factor);
}

// Each renderer that has the property overwrites the value of the one before: with 0.2 on the
// first and 0.5 on the second, the start is 0.5. If none has it, startValue stays as it was.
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
                // Leaves only the loop over this renderer's slots; the next renderer is still
                // looked at.
                break;
            }
        }
    }
}

// The choice depends on nothing but the instances passed in, so this kind never needs to move its
// targets revision.
template <class TInfo>
void FloatMaterialAnimator<TInfo>::CollectTargets(Engine::Renderer* renderer,
                                                  std::span<Engine::Material* const> instances,
                                                  std::vector<Engine::Material*>& into) {
    if (renderer == nullptr) return;
    for (Engine::Material* instance : instances)
        if (instance != nullptr) into.push_back(instance);
}

template <class TInfo>
void FloatMaterialAnimator<TInfo>::WriteTargets(std::span<Engine::Material* const> targets, float factor) {
    // With a start of 0.2, a target of 1.0 and a factor of 0.25 this gives 0.2 + 0.8 * 0.25 = 0.4.
    const float value = startValue + (this->info.targetFloat - startValue) * Clamp01(factor);
    const std::string_view key = this->info.propertyKey;
    for (Engine::Material* target : targets) target->SetFloat(key, value);
}

// Meant for shared materials, not for a renderer's own copies: the materials named in the info are
// compared by address, and a copy has another one.
template <class TInfo>
bool ColorMaterialAnimator<TInfo>::Qualifies(const Engine::Material* material) const {
    if (material == nullptr || !material->HasColor(this->info.propertyKey)) return false;
    const auto& only = this->info.animateMaterials;
    return only.empty() || std::any_of(only.begin(), only.end(),
                                       [&](const Engine::Ref<Engine::Material>& m) { return m.Get() == material; });
}

// Copies the slot list as it stands now. It has to be taken before the renderer gets its own
// copies, because the sequence's plan check expects to find those in sharedMaterials afterwards,
// and they would no longer match the materials named in the info.
template <class TInfo>
void ColorMaterialAnimator<TInfo>::Record(Engine::Renderer* renderer) {
    originalMaterialsDictionary.emplace_back(Engine::Ref<Engine::Renderer>(renderer), renderer->sharedMaterials);
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::Initialize(const MaterialAnimator::Renderers& renderers) {
    this->TargetsChanged();
    originalMaterialsDictionary.clear();
    for (const Engine::Ref<Engine::Renderer>& ref : renderers) {
        Engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        // There is no break, so a later qualifying slot replaces the colour of an earlier one. If
        // nothing qualifies, startValue keeps what it held.
        for (const Engine::Ref<Engine::Material>& shared : renderer->sharedMaterials)
            if (Qualifies(shared.Get())) startValue = shared->GetColor(this->info.propertyKey);
        Record(renderer);
    }
}

// materialsToAnimate and filledRenderers must be cleared together: a renderer still marked as
// filled would not be matched again and would end up with no targets.
template <class TInfo>
void ColorMaterialAnimator<TInfo>::DeInitialize() {
    this->TargetsChanged();
    originalMaterialsDictionary.clear();
    materialsToAnimate.clear();
    filledRenderers.clear();
}

// A renderer already recorded keeps its first record. The start colour is not read again, so a
// renderer added later blends from the colour found at Initialize.
template <class TInfo>
void ColorMaterialAnimator<TInfo>::AddRenderer(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    for (const auto& entry : originalMaterialsDictionary)
        if (entry.first.Get() == renderer) return;
    this->TargetsChanged();
    Record(renderer);
}

template <class TInfo>
bool ColorMaterialAnimator<TInfo>::IsFilled(const Engine::Renderer* renderer) const {
    for (const FilledRenderer& filled : filledRenderers)
        if (filled.address == renderer && filled.instanceId == renderer->GetInstanceID()) return true;
    return false;
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::CollectTargets(Engine::Renderer* renderer,
                                                  std::span<Engine::Material* const> instances,
                                                  std::vector<Engine::Material*>& into) {
    if (renderer == nullptr) return;
    if (!IsFilled(renderer)) {
        // Marked before the matching, so a renderer with no qualifying slot is not searched again
        // at every collection.
        filledRenderers.push_back(FilledRenderer{renderer, renderer->GetInstanceID()});
        for (const auto& entry : originalMaterialsDictionary) {
            if (entry.first.Get() != renderer) continue;
            // The record and the copies may differ in length, and only slots present in both are
            // compared: 3 recorded and 2 copies compare slots 0 and 1.
            const std::size_t slots = std::min(entry.second.size(), instances.size());
            for (std::size_t i = 0; i < slots; ++i)
                if (instances[i] != nullptr && Qualifies(entry.second[i].Get()))
                    materialsToAnimate.push_back(instances[i]);
        }
        // The list of materials to animate may have grown, so targets collected earlier count as
        // stale.
        this->TargetsChanged();
    }
    // Goes by address among the copies chosen at the first collection, not by slot, and skips
    // those that are not in that list.
    for (Engine::Material* instance : instances)
        if (instance != nullptr &&
            std::find(materialsToAnimate.begin(), materialsToAnimate.end(), instance) != materialsToAnimate.end())
            into.push_back(instance);
}

template <class TInfo>
void ColorMaterialAnimator<TInfo>::WriteTargets(std::span<Engine::Material* const> targets, float factor) {
    const Engine::Color& target = this->info.TargetColor();
    const float t = Clamp01(factor);
    // All four channels are blended, alpha included. A red of 1.0 going to 0.0 is 0.75 at a factor
    // of 0.25.
    const Engine::Color value{
        startValue.r + (target.r - startValue.r) * t, startValue.g + (target.g - startValue.g) * t,
        startValue.b + (target.b - startValue.b) * t, startValue.a + (target.a - startValue.a) * t};
    const std::string_view key = this->info.propertyKey;
    for (Engine::Material* instance : targets) instance->SetColor(key, value);
}

void MainColorMaterialAnimator::Initialize(const Renderers& renderers) {
    // Must precede the common Initialize, which uses the key to test and read the materials. It
    // replaces any key the info carried.
    info.propertyKey = COLOR_KEY;
    ColorMaterialAnimator::Initialize(renderers);
}

void OutlineColorMaterialAnimator::Initialize(const Renderers& renderers) {
    info.propertyKey = OUTLINE_COLOR_KEY;
    ColorMaterialAnimator::Initialize(renderers);
}

void OutlineWidthMaterialAnimator::Initialize(const Renderers& renderers) {
    // The choice is made only here, so a later change of shouldUseMaxWidth takes effect at the
    // next Initialize.
    info.propertyKey = info.shouldUseMaxWidth ? MAX_OUTLINE_WIDTH_KEY : OUTLINE_WIDTH_KEY;
    FloatMaterialAnimator::Initialize(renderers);
}

// The template bodies are defined in this source file, so each info type in use needs its
// instantiation here; an animator over another info type would fail to link without one. Both
// colour animators share the last.
template class FloatMaterialAnimator<FloatMaterialAnimatorInfo>;
template class FloatMaterialAnimator<OutlineAnimatorInfo>;
template class ColorMaterialAnimator<ColorMaterialAnimatorInfo>;

}  // namespace Behaviour

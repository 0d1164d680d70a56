#pragma once
// Material animators: each writes one shader property of the renderers a
// material animation sequence gives it, at a factor from 0 to 1 between
// the start value it read from their materials and the target of its info.
// They write only the renderers' own material instances
// (Renderer::materials), never the shared materials, so only the animated
// object changes.
//
// MaterialAnimator, in slot order: Initialize(renderers), DeInitialize,
// AddRenderer(renderer), SetFactor(renderer, factor); a factor outside
// [0, 1] acts as 0 or 1. Each kind's work is split in two, so that a
// caller that drives several animators over the same renderers every step
// (the sequence, every step of its tween) finds the materials once:
// CollectTargets(renderer, instances, into) appends the instances among
// the renderer's own copies (as Renderer::materials gave them just before)
// that the animator writes, and WriteTargets(targets, factor) writes the
// value at that factor into each of them. SetFactor is the two in a row.
// TargetsRevision changes whenever CollectTargets could answer otherwise
// for the same renderer and instances (a new Initialize, DeInitialize or
// AddRenderer, a renderer's first collection), so that such a caller knows
// when its collected targets are stale.
//
// The colour animators: the start colour is the property's colour of the
// last qualifying shared material of the last renderer at Initialize
// (qualifying: it has the property and, when the info names materials, is
// one of them); the shared materials of each renderer are recorded when it
// becomes known, and a renderer's instances whose recorded slot qualifies
// are collected once, at its first collection. MainColorMaterialAnimator
// writes "_BaseColor", OutlineColorMaterialAnimator "_OutlineColor".
//
// The float animators: the start value is the property's value in the first
// shared material that has it, of the last renderer at Initialize; every
// instance of a renderer is written. OutlineWidthMaterialAnimator writes
// "_OutlineMaxWidth" when its info asks for the maximum width, else
// "_OutlineWidth".
//
// A SetFactor allocates nothing once a renderer's instances exist, nor does
// a WriteTargets.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "behaviour/model/material_animator_infos.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Behaviour {

class MaterialAnimator {
public:
    using Renderers = std::vector<Engine::Ref<Engine::Renderer>>;

    virtual ~MaterialAnimator() = default;

    virtual void Initialize(const Renderers& renderers) = 0;
    virtual void DeInitialize() = 0;
    virtual void AddRenderer(Engine::Renderer* renderer) = 0;
    virtual void SetFactor(Engine::Renderer* renderer, float factor);
    virtual void CollectTargets(Engine::Renderer* renderer, std::span<Engine::Material* const> instances,
                                std::vector<Engine::Material*>& into) = 0;
    virtual void WriteTargets(std::span<Engine::Material* const> targets, float factor) = 0;
    std::uint64_t TargetsRevision() const { return targetsRevision_; }

    BOOST_DESCRIBE_CLASS(MaterialAnimator, (), (), (), ())

protected:
    void TargetsChanged() { ++targetsRevision_; }

private:
    // SetFactor's renderer instances and targets, in lists the animator
    // keeps.
    std::vector<Engine::Material*> instances_;
    std::vector<Engine::Material*> targets_;
    std::uint64_t targetsRevision_ = 0;
};

template <class TInfo>
class MaterialAnimatorWithInfo : public MaterialAnimator {
public:
    TInfo info;

    MaterialAnimatorWithInfo() = default;
    explicit MaterialAnimatorWithInfo(TInfo animatorInfo) : info(std::move(animatorInfo)) {}

    BOOST_DESCRIBE_CLASS(MaterialAnimatorWithInfo, (MaterialAnimator), (info), (), ())
};

template <class TInfo>
class FloatMaterialAnimator : public MaterialAnimatorWithInfo<TInfo> {
public:
    using MaterialAnimatorWithInfo<TInfo>::MaterialAnimatorWithInfo;

    void Initialize(const MaterialAnimator::Renderers& renderers) override;
    void DeInitialize() override {}
    void AddRenderer(Engine::Renderer*) override {}
    void CollectTargets(Engine::Renderer* renderer, std::span<Engine::Material* const> instances,
                        std::vector<Engine::Material*>& into) override;
    void WriteTargets(std::span<Engine::Material* const> targets, float factor) override;
    float StartValue() const { return startValue; }

    BOOST_DESCRIBE_CLASS(FloatMaterialAnimator, (MaterialAnimatorWithInfo<TInfo>), (), (), ())

protected:
    float startValue = 0.0f;
};

template <class TInfo>
class ColorMaterialAnimator : public MaterialAnimatorWithInfo<TInfo> {
public:
    using MaterialAnimatorWithInfo<TInfo>::MaterialAnimatorWithInfo;

    void Initialize(const MaterialAnimator::Renderers& renderers) override;
    void DeInitialize() override;
    void AddRenderer(Engine::Renderer* renderer) override;
    void CollectTargets(Engine::Renderer* renderer, std::span<Engine::Material* const> instances,
                        std::vector<Engine::Material*>& into) override;
    void WriteTargets(std::span<Engine::Material* const> targets, float factor) override;
    const Engine::Color& StartValue() const { return startValue; }

    BOOST_DESCRIBE_CLASS(ColorMaterialAnimator, (MaterialAnimatorWithInfo<TInfo>), (), (), ())

protected:
    // Whether a recorded shared material is animated.
    bool Qualifies(const Engine::Material* material) const;
    void Record(Engine::Renderer* renderer);
    // Whether the renderer's instances to animate were collected.
    bool IsFilled(const Engine::Renderer* renderer) const;

    std::vector<std::pair<Engine::Ref<Engine::Renderer>, std::vector<Engine::Ref<Engine::Material>>>>
        originalMaterialsDictionary;
    std::vector<const Engine::Material*> materialsToAnimate;
    // The renderers whose instances were collected, by address and instance
    // id: a renderer made where one that died lay has an id of its own, and
    // both are read from the renderer at hand, not through a reference.
    struct FilledRenderer {
        const Engine::Renderer* address;
        int instanceId;
    };
    std::vector<FilledRenderer> filledRenderers;
    Engine::Color startValue;
};

class MainColorMaterialAnimator final : public ColorMaterialAnimator<ColorMaterialAnimatorInfo> {
public:
    static constexpr const char* COLOR_KEY = "_BaseColor";
    using ColorMaterialAnimator::ColorMaterialAnimator;
    void Initialize(const Renderers& renderers) override;
    BOOST_DESCRIBE_CLASS(MainColorMaterialAnimator, (ColorMaterialAnimator<ColorMaterialAnimatorInfo>), (), (), ())
};

class OutlineColorMaterialAnimator final : public ColorMaterialAnimator<ColorMaterialAnimatorInfo> {
public:
    static constexpr const char* OUTLINE_COLOR_KEY = "_OutlineColor";
    using ColorMaterialAnimator::ColorMaterialAnimator;
    void Initialize(const Renderers& renderers) override;
    BOOST_DESCRIBE_CLASS(OutlineColorMaterialAnimator, (ColorMaterialAnimator<ColorMaterialAnimatorInfo>), (), (), ())
};

class OutlineWidthMaterialAnimator final : public FloatMaterialAnimator<OutlineAnimatorInfo> {
public:
    static constexpr const char* OUTLINE_WIDTH_KEY = "_OutlineWidth";
    static constexpr const char* MAX_OUTLINE_WIDTH_KEY = "_OutlineMaxWidth";
    using FloatMaterialAnimator::FloatMaterialAnimator;
    void Initialize(const Renderers& renderers) override;
    BOOST_DESCRIBE_CLASS(OutlineWidthMaterialAnimator, (FloatMaterialAnimator<OutlineAnimatorInfo>), (), (), ())
};

}  // namespace Behaviour

/*
 * Builds running tweens for transforms, UI parts, audio sources and renderer materials. Most
 * functions hand a getter and a setter lambda to Shortcut, which wraps them with the target's
 * address in a ValueTween, guards it by the target's life and registers it with Tweens::Add. The
 * two quaternion turns build their tween by hand, because their getter and setter must share a
 * start rotation, held in a Turn on the heap. The material tween goes through TweenTo and is
 * linked to a game object instead of guarded.
 */
#include "platform/tween/shortcuts.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>

#include "platform/audio/audio_source.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/util/quaternion.hpp"

namespace Engine {
namespace {

// The setter of a shortcut: `Set` (a lambda without captures) on the
// target. The target's address is all it holds, so the tween keeps it in
// its slot.
template <class T, class C, class Set>
struct PropertySetter {
    // Not owned. The guard that Shortcut sets is what keeps this pointer from being used after the
    // component is destroyed.
    C* target;
    void operator()(const T& v) const { Set{}(*target, v); }
};

// A value tween of a property of `target`: the accessors run only while the
// target lives (the guard kills the tween silently once it is gone).
template <class T, class C, class Get, class Set>
ValueTweenPtr<T> Shortcut(C& target, Get get, Set, const T& endValue, float duration) {
    // PropertySetter keeps only the type of Set and makes a fresh one at each call, so captured
    // state would have nowhere to live.
    static_assert(std::is_empty_v<Set> && std::is_default_constructible_v<Set>, "a lambda without captures");
    C* raw = &target;
    using Setter = PropertySetter<T, C, Set>;
    auto tween = std::make_shared<ValueTween<T>>([raw, get] { return get(*raw); }, Setter{raw}, endValue, duration,
                                                 std::in_place_type<Setter>);
    // Only an address for Tweens::KillTarget and CompleteTarget to compare; it says nothing about
    // whether the component still lives. That is the guard's part, set next.
    tween->SetTarget(raw);
    TweenDetail::TweenAccess::SetGuard(*tween, raw);
    // A transform's (and a rect's) setters only change its pose and layout.
    if constexpr (std::is_base_of_v<Transform, C>) TweenDetail::TweenAccess::SetAppliesOnlyState(*tween);
    // The tween waits on the pending list and is not stepped by an update already under way, so
    // the caller can still chain a delay, ease or loops. The running set holds its own handle:
    // dropping the returned one does not stop the tween.
    Tweens::Add(tween);
    return tween;
}

}  // namespace

ValueTweenPtr<glm::vec3> TweenLocalScale(Transform& t, const glm::vec3& end, float duration) {
    return Shortcut<glm::vec3>(
        t, [](Transform& x) { return x.localScale(); }, [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); },
        end, duration);
}

// The end value goes to all three axes, while the start is read per axis: from (1, 2, 1) to 3 the
// axes grow by 2, 1 and 2 and end equal.
ValueTweenPtr<glm::vec3> TweenLocalScale(Transform& t, float end, float duration) {
    return TweenLocalScale(t, glm::vec3(end), duration);
}

ValueTweenPtr<glm::vec3> TweenMove(Transform& t, const glm::vec3& end, float duration) {
    return Shortcut<glm::vec3>(
        t, [](Transform& x) { return x.position(); }, [](Transform& x, const glm::vec3& v) { x.SetPosition(v); }, end,
        duration);
}

ValueTweenPtr<glm::vec3> TweenLocalMove(Transform& t, const glm::vec3& end, float duration) {
    return Shortcut<glm::vec3>(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); }, end, duration);
}

ValueTweenPtr<glm::vec3> TweenRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    auto tween = Shortcut<glm::vec3>(
        t, [](Transform& x) { return x.eulerAngles(); }, [](Transform& x, const glm::vec3& v) { x.SetEulerAngles(v); },
        end, duration);
    // Set after Shortcut has registered the tween, which is early enough since the start angles
    // are not read yet. From 350 to 10 degrees, Fast turns by +20 and FastBeyond360 by -340.
    tween->SetShortestAngles(mode == RotateMode::Fast);
    return tween;
}

ValueTweenPtr<glm::vec3> TweenLocalRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    auto tween = Shortcut<glm::vec3>(
        t, [](Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalEulerAngles(v); }, end, duration);
    tween->SetShortestAngles(mode == RotateMode::Fast);
    return tween;
}

// The angle runs as a plain float and is applied to a quaternion, so no Euler angles are read back
// between steps.
ValueTweenPtr<float> TweenLocalRotateEndless(Transform& t, const glm::vec3& axis, float angle, float degreesPerSecond) {
    struct Turn {
        Transform* target;
        glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 axis;
    };
    // Too short an axis cannot be normalised without dividing by almost zero, so it falls back to
    // +Y. An axis of (0, 0, 2) becomes (0, 0, 1).
    const float length = glm::length(axis);
    auto turn = std::make_shared<Turn>(
        Turn{&t, t.localRotation(), length > 0.00001f ? axis / length : glm::vec3(0.0f, 1.0f, 0.0f)});
    auto tween = std::make_shared<ValueTween<float>>(
        [turn] {
            // Taken again when the tween starts, as the transform may have turned since the call,
            // during a delay for example. The tweened value itself starts at 0 degrees.
            turn->start = turn->target->localRotation();
            return 0.0f;
        },
        [turn](const float& degrees) {
            // Whole turns dropped: the angle stays precise however long it spins.
            const float within = std::fmod(degrees, 360.0f);
            // fmod keeps the sign: 725 gives 5 and -370 gives -10. The turn stands on the right of
            // the start rotation, so the axis is read in the transform's own frame. Each step
            // builds on the stored start, not on the last result, so rounding does not pile up.
            turn->target->SetLocalRotation(turn->start * glm::angleAxis(glm::radians(within), turn->axis));
        },
        angle, degreesPerSecond);
    tween->SetTarget(&t);
    TweenDetail::TweenAccess::SetGuard(*tween, &t);
    TweenDetail::TweenAccess::SetAppliesOnlyState(*tween);
    tween->SetEase(Ease::Linear);
    tween->SetLoops(-1, LoopType::Incremental);
    // The constructor got degreesPerSecond in the place of the duration; this call makes it the
    // speed. The length is worked out at startup: 360 degrees at 90 per second give loops of 4
    // seconds.
    tween->SetSpeedBased();
    Tweens::Add(tween);
    return tween;
}

ValueTweenPtr<float> TweenLookAt(Transform& t, const glm::vec3& towards, float duration, AxisConstraint axisConstraint,
                                 const glm::vec3& up) {
    // Shared by the getter, which fills in start and end, and the setter, which reads them; it
    // lives as long as either lambda does.
    struct Turn {
        Transform* target;
        glm::vec3 towards;
        glm::vec3 up;
        AxisConstraint constraint;
        glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat end{1.0f, 0.0f, 0.0f, 0.0f};
    };
    auto turn = std::make_shared<Turn>(Turn{&t, towards, up, axisConstraint});
    auto tween = std::make_shared<ValueTween<float>>(
        [turn] {
            Transform& x = *turn->target;
            turn->start = x.rotation();
            const glm::vec3 direction = turn->towards - x.position();
            // A direction of almost no length has no rotation to look along, so the end becomes
            // the start.
            turn->end = glm::length(direction) > 1e-6f ? Quaternion::LookRotation(direction, turn->up) : turn->start;
            if (turn->constraint != AxisConstraint::None) {
                const glm::vec3 from = QuaternionToEuler(turn->start);
                glm::vec3 to = QuaternionToEuler(turn->end);
                // The axes that may not turn take their start angle back. With constraint Y, a
                // start of (10, 20, 0) and a free end of (30, 90, 0) give (10, 90, 0).
                if (turn->constraint != AxisConstraint::X) to.x = from.x;
                if (turn->constraint != AxisConstraint::Y) to.y = from.y;
                if (turn->constraint != AxisConstraint::Z && turn->constraint != AxisConstraint::W) to.z = from.z;
                turn->end = EulerToQuaternion(to);
            }
            return 0.0f;
        },
        [turn](const float& progress) {
            turn->target->SetRotation(Quaternion::Slerp(turn->start, turn->end, progress));
        },
        1.0f, duration);
    tween->SetTarget(&t);
    TweenDetail::TweenAccess::SetGuard(*tween, &t);
    TweenDetail::TweenAccess::SetAppliesOnlyState(*tween);
    Tweens::Add(tween);
    return tween;
}

ValueTweenPtr<glm::vec2> TweenAnchorPos(UI::RectTransform& r, const glm::vec2& end, float duration) {
    return Shortcut<glm::vec2>(
        r, [](UI::RectTransform& x) { return x.anchoredPosition(); },
        [](UI::RectTransform& x, const glm::vec2& v) { x.SetAnchoredPosition(v); }, end, duration);
}

ValueTweenPtr<float> TweenAnchorPosX(UI::RectTransform& r, float end, float duration) {
    return Shortcut<float>(
        r, [](UI::RectTransform& x) { return x.anchoredPosition().x; },
        [](UI::RectTransform& x, const float& v) {
            // The other coordinate is read at each step, not remembered, so an X and a Y tween can
            // run on the same rect together.
            x.SetAnchoredPosition({v, x.anchoredPosition().y});
        },
        end, duration);
}

ValueTweenPtr<float> TweenAnchorPosY(UI::RectTransform& r, float end, float duration) {
    return Shortcut<float>(
        r, [](UI::RectTransform& x) { return x.anchoredPosition().y; },
        [](UI::RectTransform& x, const float& v) {
            x.SetAnchoredPosition({x.anchoredPosition().x, v});
        },
        end, duration);
}

ValueTweenPtr<glm::vec2> TweenSizeDelta(UI::RectTransform& r, const glm::vec2& end, float duration) {
    return Shortcut<glm::vec2>(
        r, [](UI::RectTransform& x) { return x.sizeDelta(); },
        [](UI::RectTransform& x, const glm::vec2& v) { x.SetSizeDelta(v); }, end, duration);
}

// Writes the alpha along with the other channels, so a TweenFade on the same graphic competes with
// it; the one stepped later in a frame wins.
ValueTweenPtr<Color> TweenColor(UI::Graphic& g, const Color& end, float duration) {
    return Shortcut<Color>(
        g, [](UI::Graphic& x) { return x.color(); }, [](UI::Graphic& x, const Color& v) { x.SetColor(v); }, end,
        duration);
}

ValueTweenPtr<Color> TweenMaterialColor(Renderer& renderer, int materialIndex, const std::string& propertyName,
                                        const Color& end, float duration) {
    // The renderer owns its copies and frees them with itself; the tween is
    // linked to the renderer's object, so it never outlives the material.
    const std::vector<Material*> own = renderer.materials();
    // The material is looked up at the call, not at the tween's start. For a slot out of range the
    // pointer stays null: the tween still runs its duration and callbacks, reading white and
    // setting nothing.
    Material* material =
        materialIndex >= 0 && materialIndex < static_cast<int>(own.size()) ? own[materialIndex] : nullptr;
    auto tween = TweenTo<Color>(
        [material, propertyName] { return material != nullptr ? material->GetColor(propertyName) : Color::white(); },
        [material, propertyName](const Color& v) {
            if (material != nullptr) material->SetColor(propertyName, v);
        },
        end, duration);
    // The renderer is the target, not the material, so Tweens::KillTarget takes the renderer's
    // address.
    tween->SetTarget(&renderer);
    tween->SetLink(renderer.gameObject());
    return tween;
}

ValueTweenPtr<float> TweenFade(UI::Graphic& g, float end, float duration) {
    return Shortcut<float>(
        g, [](UI::Graphic& x) { return x.alpha(); }, [](UI::Graphic& x, const float& v) { x.SetAlpha(v); }, end,
        duration);
}

ValueTweenPtr<float> TweenFade(UI::CanvasGroup& c, float end, float duration) {
    return Shortcut<float>(
        c, [](UI::CanvasGroup& x) { return x.alpha; }, [](UI::CanvasGroup& x, const float& v) { x.alpha = v; }, end,
        duration);
}

ValueTweenPtr<float> TweenFillAmount(UI::Image& i, float end, float duration) {
    return Shortcut<float>(
        i, [](UI::Image& x) { return x.fillAmount(); }, [](UI::Image& x, const float& v) { x.SetFillAmount(v); }, end,
        duration);
}

// Writes the volume field directly; the end value is not limited to a range here.
ValueTweenPtr<float> TweenVolume(AudioSource& s, float end, float duration) {
    return Shortcut<float>(
        s, [](AudioSource& x) { return x.volume; }, [](AudioSource& x, const float& v) { x.volume = v; }, end,
        duration);
}

}  // namespace Engine

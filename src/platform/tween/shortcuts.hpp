#pragma once
// Shortcut tweens of transform, UI and audio properties. Each is a running value
// tween (value_tween.hpp) whose start value is read when it starts; its
// target is the tweened component (for Tweens::KillTarget), and it dies
// silently when that component is destroyed.
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/tween/value_tween.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class Transform;
class AudioSource;
class Renderer;
namespace UI {
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
}  // namespace UI

// How a rotation tween turns: Fast takes the shortest way on every axis
// (at most 180 degrees); FastBeyond360 tweens the Euler angles as given, so
// it can spin past a full turn.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

ValueTweenPtr<glm::vec3> TweenLocalScale(Transform& transform, const glm::vec3& endValue, float duration);
// Uniform local scale.
ValueTweenPtr<glm::vec3> TweenLocalScale(Transform& transform, float endValue, float duration);
ValueTweenPtr<glm::vec3> TweenMove(Transform& transform, const glm::vec3& endValue, float duration);
ValueTweenPtr<glm::vec3> TweenLocalMove(Transform& transform, const glm::vec3& endValue, float duration);
// World Euler angles, in degrees.
ValueTweenPtr<glm::vec3> TweenRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                                     RotateMode mode = RotateMode::Fast);
// Local Euler angles, in degrees.
ValueTweenPtr<glm::vec3> TweenLocalRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                                          RotateMode mode = RotateMode::Fast);
// An endless relative turn about a local axis (normalised here): each
// loop turns the transform by `angle` degrees more from where the last one
// ended (incremental loops, linear ease), speed-based at `degreesPerSecond`
// (so a loop lasts |angle| / degreesPerSecond). The local rotation is the
// one at the tween's start times the turn so far; a restart turns it back
// to that rotation first. The value tweened is the turn in degrees.
ValueTweenPtr<float> TweenLocalRotateEndless(Transform& transform, const glm::vec3& axis, float angle,
                                             float degreesPerSecond);
// Which world Euler axis a look-at tween may turn about; None turns freely.
enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };
BOOST_DESCRIBE_ENUM(AxisConstraint, None, X, Y, Z, W)
// Turns the transform until its forward (+Z) looks at `towards`, a world
// position, with `up` as the up vector. The end rotation is taken when the
// tween starts; with a constraint only that world Euler angle changes (W,
// a 2D constraint, turns about Z as Z does). A target at the transform's
// own position keeps its rotation. The value tweened is the progress, 0 to
// 1, of a spherical interpolation.
ValueTweenPtr<float> TweenLookAt(Transform& transform, const glm::vec3& towards, float duration,
                                 AxisConstraint axisConstraint = AxisConstraint::None,
                                 const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
ValueTweenPtr<glm::vec2> TweenAnchorPos(UI::RectTransform& rect, const glm::vec2& endValue, float duration);
ValueTweenPtr<float> TweenAnchorPosX(UI::RectTransform& rect, float endValue, float duration);
ValueTweenPtr<float> TweenAnchorPosY(UI::RectTransform& rect, float endValue, float duration);
ValueTweenPtr<glm::vec2> TweenSizeDelta(UI::RectTransform& rect, const glm::vec2& endValue, float duration);
ValueTweenPtr<Color> TweenColor(UI::Graphic& graphic, const Color& endValue, float duration);
// The graphic's alpha; its red, green and blue stay.
ValueTweenPtr<float> TweenFade(UI::Graphic& graphic, float endValue, float duration);
ValueTweenPtr<float> TweenFade(UI::CanvasGroup& group, float endValue, float duration);
ValueTweenPtr<float> TweenFillAmount(UI::Image& image, float endValue, float duration);
// A named colour property of the renderer's own material in a slot (its
// copy, made on first use, never the shared one); nothing is applied for a
// slot the renderer does not have.
ValueTweenPtr<Color> TweenMaterialColor(Renderer& renderer, int materialIndex, const std::string& propertyName,
                                        const Color& endValue, float duration);
// The source's volume.
ValueTweenPtr<float> TweenVolume(AudioSource& source, float endValue, float duration);

}  // namespace Engine

/*
 * Pairs a list of animation classes with fixed string names through Engine::RegisterComponent, in
 * one function that takes no input and keeps no state of its own. Each call gives the class as a
 * template argument and the name as a literal, so the two are tied only by standing in the same
 * call. Adding a class takes its header among the includes and one more call.
 */
#include "ui/ui_animation_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "ui/animations/base_animation_sequence.hpp"
#include "ui/animations/change_image_button_component.hpp"
#include "ui/animations/change_value_animation.hpp"
#include "ui/animations/color_animation.hpp"
#include "ui/animations/custom_rect_size_animation.hpp"
#include "ui/animations/fade_animation.hpp"
#include "ui/animations/flare_ui_animation.hpp"
#include "ui/animations/local_move_animation.hpp"
#include "ui/animations/loop_fade_animation.hpp"
#include "ui/animations/loop_local_move_ui_animation.hpp"
#include "ui/animations/loop_press_image_button_animation.hpp"
#include "ui/animations/loop_rotation_ui_animation.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/animations/play_animated_item.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/rect_size_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/animations/timer_arrow_rotate_animation.hpp"
#include "ui/animations/whitening_ui_animation.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace UI {

// The compiler does not compare a literal with its class: renaming a class leaves the registered
// name as it was, and a mistyped literal still compiles. A dot stands where C++ has a double
// colon, so UI::ColorAnimation becomes UI.ColorAnimation.
void RegisterUiAnimationTypes() {
    Engine::RegisterComponent<ColorAnimation>("UI.ColorAnimation");
    Engine::RegisterComponent<UiAnimatedElement>("UI.UiAnimatedElement");
    Engine::RegisterComponent<UiTextAnimatedElement>("UI.UiTextAnimatedElement");
    Engine::RegisterComponent<FadeAnimation>("UI.FadeAnimation");
    Engine::RegisterComponent<LocalMoveAnimation>("UI.LocalMoveAnimation");
    Engine::RegisterComponent<RectSizeAnimation>("UI.RectSizeAnimation");
    Engine::RegisterComponent<ScaleAnimation>("UI.ScaleAnimation");
    Engine::RegisterComponent<ChangeValueAnimation>("UI.ChangeValueAnimation");
    Engine::RegisterComponent<CustomRectSizeAnimation>("UI.CustomRectSizeAnimation");
    Engine::RegisterComponent<PlayAnimatedItem>("UI.PlayAnimatedItem");
    Engine::RegisterComponent<FlareUiAnimation>("UI.FlareUiAnimation");
    Engine::RegisterComponent<LoopFadeAnimation>("UI.LoopFadeAnimation");
    Engine::RegisterComponent<LoopLocalMoveUiAnimation>("UI.LoopLocalMoveUiAnimation");
    // UI is in capitals here, unlike the Ui of LoopLocalMoveUiAnimation above; the literal follows
    // the class letter for letter.
    Engine::RegisterComponent<LoopRotationUIAnimation>("UI.LoopRotationUIAnimation");
    Engine::RegisterComponent<LoopScaleButtonAnimation>("UI.LoopScaleButtonAnimation");
    Engine::RegisterComponent<WhiteningUiAnimation>("UI.WhiteningUiAnimation");
    Engine::RegisterComponent<LoopPressImageButtonAnimation>("UI.LoopPressImageButtonAnimation");
    Engine::RegisterComponent<TimerArrowRotateAnimation>("UI.TimerArrowRotateAnimation");
    Engine::RegisterComponent<BaseAnimationSequence>("UI.BaseAnimationSequence");
    Engine::RegisterComponent<PressedButtonAnimation>("UI.PressedButtonAnimation");
    Engine::RegisterComponent<ChangeImageButtonComponent>("UI.ChangeImageButtonComponent");
    // The prefix follows the namespace and not the folder: this header is under ui/effects, yet
    // the name starts with UI like the rest.
    Engine::RegisterComponent<TypewriterTextEffect>("UI.TypewriterTextEffect");
}

}  // namespace UI

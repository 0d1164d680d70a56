#include "ui/ui_types.hpp"

#include "platform/object/game_object.hpp"
#include "platform/resources/content_reader.hpp"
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
#include "ui/audio/audio_player.hpp"
#include "ui/audio/audio_source_controller.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui/windows/universal_window.hpp"

namespace UI {

void RegisterUiTypes() {
    using Engine::RegisterComponent;
    RegisterComponent<ColorAnimation>("UI.ColorAnimation");
    RegisterComponent<FyrnCommon::Audio::AudioPlayer>("FyrnCommon.Audio.AudioPlayer");
    RegisterComponent<FyrnCommon::Audio::AudioSourceController>("FyrnCommon.Audio.AudioSourceController");
    RegisterComponent<FadeAnimation>("UI.FadeAnimation");
    RegisterComponent<LocalMoveAnimation>("UI.LocalMoveAnimation");
    RegisterComponent<RectSizeAnimation>("UI.RectSizeAnimation");
    RegisterComponent<ScaleAnimation>("UI.ScaleAnimation");
    RegisterComponent<ChangeValueAnimation>("UI.ChangeValueAnimation");
    RegisterComponent<CustomRectSizeAnimation>("UI.CustomRectSizeAnimation");
    RegisterComponent<PlayAnimatedItem>("UI.PlayAnimatedItem");
    RegisterComponent<FlareUiAnimation>("UI.FlareUiAnimation");
    RegisterComponent<LoopFadeAnimation>("UI.LoopFadeAnimation");
    RegisterComponent<LoopLocalMoveUiAnimation>("UI.LoopLocalMoveUiAnimation");
    RegisterComponent<LoopRotationUIAnimation>("UI.LoopRotationUIAnimation");
    RegisterComponent<LoopScaleButtonAnimation>("UI.LoopScaleButtonAnimation");
    RegisterComponent<WhiteningUiAnimation>("UI.WhiteningUiAnimation");
    RegisterComponent<LoopPressImageButtonAnimation>("UI.LoopPressImageButtonAnimation");
    RegisterComponent<TimerArrowRotateAnimation>("UI.TimerArrowRotateAnimation");
    RegisterComponent<BaseAnimationSequence>("UI.BaseAnimationSequence");
    RegisterComponent<PressedButtonAnimation>("UI.PressedButtonAnimation");
    RegisterComponent<ChangeImageButtonComponent>("UI.ChangeImageButtonComponent");
    RegisterComponent<TypewriterTextEffect>("UI.TypewriterTextEffect");
    RegisterComponent<EffectHandler>("UI.EffectHandler");
    RegisterComponent<UniversalWindow>("UI.UniversalWindow");
}

}  // namespace UI

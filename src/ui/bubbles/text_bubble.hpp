#pragma once
// TextBubble: a speech bubble over a speaker, kept over its dialog point by
// the world-linked UI. ShowBubble types the message out, keeps the full
// text for bubbleShowTime seconds (game time) and then hides; the callback
// given to ShowBubble runs once, when the hide animation ends or when the
// bubble is forced to hide. A new ShowBubble ends the typing under way and
// cancels its pending hide. The bubble counts as shown while its object is
// active, and is drawn over the other world-linked elements.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>

#include "platform/tween/tween.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui/widgets/preferred_text_size_fitter.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

namespace UI {

class TextBubble : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    using Callback = std::function<void()>;

    float bubbleShowTime = 0;
    Engine::Ref<BaseAnimation> showHideAnimation;
    Engine::Ref<PreferredTextSizeFitter> preferredTextSizeFitter;
    Engine::Ref<TypewriterTextEffect> typewriterTextEffect;
    Engine::Ref<Engine::UI::Text> bubbleText;

    bool IsShowed() const override;
    int SortingOrder() const override { return 1; }

    void ShowBubble(const std::string& message, Callback callback);
    void Hide();
    void ForceHide();
    void PauseWriting();
    void ContinueWriting();
    bool IsTyping() const { return isTyping; }
    // The whole text of the line shown last.
    const std::string& Message() const { return message; }

    BOOST_DESCRIBE_CLASS(TextBubble, (WorldMap::BaseWorldPositionLinkedUiElement),
                         (bubbleShowTime, showHideAnimation, preferredTextSizeFitter, typewriterTextEffect, bubbleText),
                         (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TypingEnded();
    void KillHide();
    void Finish();

    Callback shownCallback;
    std::string message;
    Engine::TweenPtr hideBubbleTween;
    bool isTyping = false;
};

}  // namespace UI

#pragma once
// TextBubblesManager: keyed speech bubbles over a speaking object; none
// means the current level's main character. This is its first form, with
// what units call: TryShowBubble records the bubble it would show (the
// bubble texts and their views come with the UI's own work) and raises
// OnBubbleShown; an empty key shows nothing. The callback runs when the
// bubble is done, which in this form is at once.
#include <functional>

#include "platform/events/event.hpp"
#include "ui/bubble_text_key.hpp"

namespace Engine {
class Object;
}

namespace UI {

class TextBubblesManager {
public:
    // (key, speaking object or none)
    static Engine::Event<const BubbleTextKey&, Engine::Object*>& OnBubbleShown();

    static bool TryShowBubble(const BubbleTextKey& key, Engine::Object* speakingObject = nullptr,
                              const std::function<void()>& callback = {});
};

}  // namespace UI

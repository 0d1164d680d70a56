#include "ui/bubbles/text_bubbles_manager.hpp"

#include "platform/util/static_reset.hpp"

namespace UI {

Engine::Event<const BubbleTextKey&, Engine::Object*>& TextBubblesManager::OnBubbleShown() {
    static Engine::Event<const BubbleTextKey&, Engine::Object*> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

bool TextBubblesManager::TryShowBubble(const BubbleTextKey& key, Engine::Object* speakingObject,
                                       const std::function<void()>& callback) {
    if (key.IsKeyEmpty()) return false;
    OnBubbleShown().Raise(key, speakingObject);
    if (callback) callback();
    return true;
}

}  // namespace UI

#pragma once
// TextBubbleController: the speech of one speaker. It shows keyed or plain
// lines in one bubble over the speaker's dialog point, one at a time:
//
// - a line requested while one shows waits behind it; a newer one replaces
//   the waiting line, whose callback runs at once (it is dropped);
// - a line requested while the update loop is locked (the game paused)
//   waits for the unlock, with the same replacement; a bubble that was
//   typing pauses and goes on after the unlock;
// - a keyed line opens after its delay from the bubble texts settings, on
//   unscaled time (so the delay runs while paused), linked to the dialog
//   point's object;
// - without a game camera no line shows; away from the main camera a line
//   waits for the view to come back, and during a camera shake for its end;
//   the typing pauses while the view is away from the main camera.
//
// After the last line ends the controller raises OnWorked(speaker). The
// bubble comes from the world-linked UI (its pool) when the first line is
// asked for in a scene with a level manager. Dispose stops everything: no
// callback of this controller runs after it, nor after its destruction.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "behaviour/model/i_speaking_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/bubbles/text_bubble.hpp"
#include "ui/model/bubble_info.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/interface_ref.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace UI {

class TextBubbleController {
public:
    using Callback = std::function<void()>;

    Engine::Event<::Behaviour::ISpeakingObject*> OnWorked;

    TextBubbleController(::Behaviour::ISpeakingObject* speakingObject, const TextBubble* textBubbleTemplate,
                         glm::vec2 bubbleOffset);
    virtual ~TextBubbleController();
    TextBubbleController(const TextBubbleController&) = delete;
    TextBubbleController& operator=(const TextBubbleController&) = delete;

    // Injection; either may be none (no speech sound; keyed delays run as
    // plain unscaled delayed calls).
    void Constructor(FyrnCommon::SoundManager::SoundManager* soundManager,
                     Core::PausedDelayedCallsManager* pausedDelayedCallsManager);
    void Dispose(bool shouldDespawnBubble);

    void TryShowBubble(const BubbleTextKey& bubbleTextKey, Callback callback);
    void TryShowBubble(const std::string& text, Callback callback);
    void ForceStopBubble();

    ::Behaviour::ISpeakingObject* SpeakingObject() const { return speakingObject.Get(); }
    TextBubble* CreatedTextBubble() const { return createdTextBubble.Get(); }
    bool IsBubbleShowing() const { return isBubbleShowing; }

protected:
    virtual void BubbleShown();
    virtual void ShowBubble(const std::string& text, Callback callback);

private:
    void TryShowBubbleText(const std::string& text, Callback callback);
    void CreateBubble();
    bool CanUpdate() const;
    void OnCanUpdateChange(bool canUpdate);
    void OnCameraChangedOnMain();
    void OnCameraChangedOnAdditional();
    // Wraps `step` so that it runs only while this controller is alive and
    // not disposed.
    Callback Guarded(std::function<void(TextBubbleController&)> step) const;

    Units::InterfaceRef<::Behaviour::ISpeakingObject> speakingObject;
    glm::vec2 bubbleOffset{0.0f};
    Engine::Ref<TextBubble> textBubbleTemplate;
    Engine::Ref<TextBubble> createdTextBubble;
    bool isBubbleShowing = false;
    BubbleInfo nextBubbleInfo;
    BubbleInfo nextAfterPauseBubbleInfo;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;

    std::shared_ptr<TextBubbleController*> alive;
    Engine::Subscription canUpdateSubscription;
    Engine::Subscription cameraMainSubscription;
    Engine::Subscription cameraAdditionalSubscription;
};

}  // namespace UI

#pragma once
// ITextBubblesManager: the speech bubbles as the folders below the world map
// see them (a unit's death remark). The world map's TextBubblesManager
// implements it; start-up installs the source that finds the manager
// (Game::ConnectServices), tests install their own.
//
// TryShowBubble shows the keyed text over the speaking object, none meaning
// the current level's main character; an empty key shows nothing. The
// callback runs when the bubble is done. Current is none while no source is
// installed or the source finds no manager: callers then show nothing.
#include <functional>

#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace Behaviour {
class ISpeakingObject;
}

namespace UI {

class ITextBubblesManager {
public:
    using Callback = std::function<void()>;

    virtual ~ITextBubblesManager() = default;
    virtual void TryShowBubble(const BubbleTextKey& bubbleTextKey,
                               ::Behaviour::ISpeakingObject* speakingObject = nullptr, Callback callback = nullptr) = 0;

    static ITextBubblesManager* Current();
    static void SetSource(std::function<ITextBubblesManager*()> source);
};

}  // namespace UI

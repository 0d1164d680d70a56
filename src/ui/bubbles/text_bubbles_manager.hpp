#pragma once
// TextBubblesManager: the scene singleton through which features make
// characters speak. It keeps one TextBubbleController per speaking object
// (none stands for the main character: the speaker of the current level's
// current character), made on the first line. A speaker's controller is
// disposed, its bubble returned to the pool, and forgotten after its last
// line; the main character's lives as long as the manager. The bubble
// template is preloaded into the pool with one copy when the manager is
// created; destroying the manager disposes every controller.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "ui/bubbles/text_bubble_controller.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace Behaviour {
class ISpeakingObject;
}

namespace UI {

class TextBubblesManager : public FyrnCommon::Singleton::Singleton<TextBubblesManager> {
public:
    using Callback = std::function<void()>;

    Engine::Ref<TextBubble> textBubbleTemplate;
    glm::vec2 bubbleOffset{0.0f};
    BubbleTextKey testBubbleKey;

    void TryShowBubble(const BubbleTextKey& bubbleTextKey, ::Behaviour::ISpeakingObject* speakingObject = nullptr,
                       Callback callback = nullptr);
    void TryShowBubble(const std::string& text, ::Behaviour::ISpeakingObject* speakingObject = nullptr,
                       Callback callback = nullptr);
    void TryForceStopBubble(::Behaviour::ISpeakingObject* speakingObject = nullptr);
    void ShowTestBubble();

    // The speaker's controller, when it has one now.
    TextBubbleController* FindController(::Behaviour::ISpeakingObject* speakingObject) const;

    BOOST_DESCRIBE_CLASS(TextBubblesManager, (), (textBubbleTemplate, bubbleOffset, testBubbleKey), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TextBubbleController* GetTextBubbleController(::Behaviour::ISpeakingObject* speakingObject,
                                                  bool shouldCreateIfNotExist);
    std::unique_ptr<TextBubbleController> CreateController(::Behaviour::ISpeakingObject* speakingObject);
    void OnControllerWorked(::Behaviour::ISpeakingObject* speakingObject);
    static ::Behaviour::ISpeakingObject* MainCharacterSpeaker();

    std::unique_ptr<TextBubbleController> mainCharacterTextBubbleController;
    std::vector<std::pair<Units::InterfaceRef<::Behaviour::ISpeakingObject>, std::unique_ptr<TextBubbleController>>>
        additionalTextBubbleControllers;
};

}  // namespace UI

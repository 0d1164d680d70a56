#pragma once
// TypewriterTextEffect: types the text of a rich-text label letter by letter.
// After a start delay it adds one character per pause, inserts markup tags
// whole (a tag whose text contains one of specialWorlds) so that they never
// show half-typed, pauses longer after a sentence end when asked, can be
// paused, sped up and finished at once, and runs its end callback when the
// whole text is shown. Pauses are game time: they stop with the game.
//
// Starting to type again stops the typing under way (its callback is
// dropped), and the end callback runs at most once per typing: finishing
// again (ForceEndTyping after the end) only shows the full text.
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"

namespace Engine {
class TaskState;
template <class T>
class Task;
}  // namespace Engine

namespace UI {

class TypewriterTextEffect : public Engine::Behaviour {
public:
    static constexpr const char* ALPHA_ZERO_SPECIAL_WORD = "<alpha=#00>";

    Engine::Ref<Engine::UI::Text> textMesh;
    bool typeOnStart = false;
    float delayForStart = 0;
    float durationBetweenLetters = 0.4f;
    bool shouldUseCustomDurationBetweenEndOfSentence = false;
    float durationBetweenSentences = 0.4f;
    std::vector<std::string> specialWorlds = {
        "align",       "color",       "alpha",   "i",         "cspace",    "font",      "indent",
        "line-height", "line-indent", "link",    "lowercase", "uppercase", "smallcaps", "margin",
        "mark",        "mspace",      "noparse", "nobr",      "pos",       "size",      "b"};
    std::vector<char> endSentenceSigns = {'.', '!', '?'};

    // Types `text`; the first lettersCount characters from startIndex show
    // at once. Indices count characters (code points).
    void StartTyping(const std::string& text, std::function<void()> callback, int startIndex = 0, int lettersCount = 0,
                     bool shouldUseInvisibleText = false);
    // The same with the label's current text.
    void StartTyping(std::function<void()> callback, int startIndex = 0, int lettersCount = 0,
                     bool shouldUseInvisibleText = false);
    void PauseTyping() { isPaused = true; }
    void ContinueTyping() { isPaused = false; }
    bool IsPaused() const { return isPaused; }
    bool IsTyping() const;
    // Stops the typing and shows the full text; runs the end callback when
    // it has not run yet.
    void ForceEndTyping();
    void MultiplyTypingSpeed(float multiplier);
    void ResetTypingSpeed() { SetDefaultTypingDelays(); }
    void SetDefaultTypingDelays();
    void Initialize() { SetDefaultTypingDelays(); }

    float DurationBetweenLetters() const { return currentDurationBetweenLetters; }
    void SetDurationBetweenLetters(float value) { currentDurationBetweenLetters = value; }
    float DurationBetweenSentences() const { return currentDurationBetweenSentences; }
    void SetDurationBetweenSentences(float value) { currentDurationBetweenSentences = value; }
    Engine::UI::Text* TextMesh() const { return textMesh.Get(); }

    // The end of the special tag starting at byte `k` of `text` (its '>'),
    // or npos when no special tag starts there.
    std::size_t SpecialTagEnd(const std::string& text, std::size_t k) const;
    // The text with ALPHA_ZERO_SPECIAL_WORD after every special tag.
    std::string MakeTransparent(const std::string& text) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(TypewriterTextEffect, (),
                         (textMesh, typeOnStart, delayForStart, durationBetweenLetters,
                          shouldUseCustomDurationBetweenEndOfSentence, durationBetweenSentences, specialWorlds,
                          endSentenceSigns),
                         (), ())

private:
    Engine::Task<void> TypingRoutine(int startIndex, int lettersCount, bool invisible);
    void Finish();
    void StopRoutine();
    bool IsEndSign(char c) const;

    std::string typedText;
    std::function<void()> endCallback;
    bool isPaused = false;
    std::shared_ptr<Engine::TaskState> typingRoutine;
    float currentDurationBetweenLetters = 0.4f;
    float currentDurationBetweenSentences = 0.4f;
};

}  // namespace UI

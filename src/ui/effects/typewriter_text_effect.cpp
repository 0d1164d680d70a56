/*
 * Types a text into a label letter by letter. StartTyping stores the text and the end callback,
 * then launches TypingRoutine, a coroutine that writes a growing text, or the whole text with a
 * moving transparency marker, and waits between letters. Both its normal end and ForceEndTyping go
 * through Finish, which shows the full text and runs the callback. Indexes from callers count code
 * points, while the code inside works with byte offsets.
 */
#include "ui/effects/typewriter_text_effect.hpp"

#include <algorithm>

#include "platform/async/task.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace UI {
namespace {

// Reads the length from the lead byte of a UTF-8 sequence: 0xC3 shifted right by 5 is 6, so 2
// bytes. A byte that fits no pattern counts as 1, and the length is cut at the end of the string,
// so a scan moves on and stays inside. Needs i below the size.
std::size_t CodePointLength(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(n, s.size() - i);
}

// The byte offset of code point `index` (the end when past it).
std::size_t ByteOffset(const std::string& s, int index) {
    std::size_t i = 0;
    for (int k = 0; k < index && i < s.size(); ++k) i += CodePointLength(s, i);
    return i;
}

}  // namespace

void TypewriterTextEffect::Awake() {
    if (!textMesh.IsSet()) textMesh = GetComponent<Engine::UI::Text>();
    SetDefaultTypingDelays();
}

void TypewriterTextEffect::Start() {
    if (typeOnStart) StartTyping(nullptr, 0, 0, false);
}

void TypewriterTextEffect::OnDestroy() { StopRoutine(); }

void TypewriterTextEffect::SetDefaultTypingDelays() {
    currentDurationBetweenLetters = durationBetweenLetters;
    currentDurationBetweenSentences = durationBetweenSentences;
}

void TypewriterTextEffect::MultiplyTypingSpeed(float multiplier) {
    // Guards the divisions below. Calls add up: a delay of 0.1 doubled in speed twice becomes
    // 0.025, until SetDefaultTypingDelays restores it. A running typing picks up the change at its
    // next letter.
    if (multiplier == 0) return;
    currentDurationBetweenLetters /= multiplier;
    currentDurationBetweenSentences /= multiplier;
}

bool TypewriterTextEffect::IsTyping() const { return typingRoutine && !typingRoutine->IsDone(); }

bool TypewriterTextEffect::IsEndSign(char c) const {
    return std::find(endSentenceSigns.begin(), endSentenceSigns.end(), c) != endSentenceSigns.end();
}

// Gives the index of the closing bracket when a tag starts at k and contains one of the special
// words, else npos. If color is such a word, a tag of color=red at index 0 gives 10. Other tags
// are typed like plain letters.
std::size_t TypewriterTextEffect::SpecialTagEnd(const std::string& text, std::size_t k) const {
    if (k >= text.size() || text[k] != '<') return std::string::npos;
    std::size_t close = text.find('>', k + 1);
    if (close == std::string::npos) return std::string::npos;
    std::string_view tag(text.data() + k, close - k + 1);
    for (const std::string& word : specialWorlds)
        if (!word.empty() && tag.find(word) != std::string_view::npos) return close;
    return std::string::npos;
}

std::string TypewriterTextEffect::MakeTransparent(const std::string& text) const {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = SpecialTagEnd(text, i);
        if (end != std::string::npos) {
            out.append(text, i, end - i + 1);
            // The marker is repeated after each special tag, so the text behind the tag is covered
            // too. The one at the very front is added by the callers.
            out += ALPHA_ZERO_SPECIAL_WORD;
            i = end + 1;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

void TypewriterTextEffect::StopRoutine() {
    if (typingRoutine) {
        // The handle is moved out first, so the member is already empty while Cancel runs. The
        // callback is not run here.
        auto routine = std::move(typingRoutine);
        typingRoutine.reset();
        routine->Cancel();
    }
}

void TypewriterTextEffect::StartTyping(std::function<void()> callback, int startIndex, int lettersCount,
                                       bool shouldUseInvisibleText) {
    std::string text = textMesh ? textMesh->text() : std::string();
    StartTyping(text, std::move(callback), startIndex, lettersCount, shouldUseInvisibleText);
}

void TypewriterTextEffect::StartTyping(const std::string& text, std::function<void()> callback, int startIndex,
                                       int lettersCount, bool shouldUseInvisibleText) {
    // A typing under way ends here: it would otherwise go on writing into
    // the label and run its callback.
    StopRoutine();
    typedText = text;
    Engine::UI::Text* label = textMesh.Get();
    if (label != nullptr) {
        label->SetText(text);
        // The size is read after laying out the full text and then fixed. With auto sizing left
        // on, the font would be fitted to each partial text and change during typing.
        label->ForceMeshUpdate();
        if (label->enableAutoSizing) {
            float size = label->fontSize();
            label->enableAutoSizing = false;
            label->SetFontSize(size);
            Engine::Ref<Engine::UI::Text> ref(label);
            callback = [inner = std::move(callback), ref] {
                if (inner) inner();
                if (auto* l = ref.Get()) l->enableAutoSizing = true;
            };
        }
    }
    // The text and callback must be in place before the routine is created, since it copies the
    // text and Finish takes the callback.
    endCallback = std::move(callback);
    Engine::Task<void> task = TypingRoutine(std::max(0, startIndex), std::max(0, lettersCount), shouldUseInvisibleText);
    if (!task.IsDone()) {
        typingRoutine = task.State();
        AddRoutine(task.State());
    }
}

Engine::Task<void> TypewriterTextEffect::TypingRoutine(int startIndex, int lettersCount, bool invisible) {
    // A local copy, so the offsets stay valid across the waits.
    const std::string text = typedText;
    std::size_t begin = ByteOffset(text, startIndex);
    // For Hello with start 1 and count 2, printed begins as el and typing goes on with the second
    // l. The H appears only when Finish sets the whole text.
    std::size_t shownEnd = ByteOffset(text, startIndex + lettersCount);
    std::string printed = text.substr(begin, shownEnd - begin);
    if (auto* label = textMesh.Get()) {
        if (invisible)
            label->SetText(std::string(ALPHA_ZERO_SPECIAL_WORD) + MakeTransparent(text));
        else
            label->SetText(printed);
    }
    co_await Engine::Delay(delayForStart);

    float carried = 0;
    std::size_t i = shownEnd;
    while (i < text.size()) {
        std::size_t tagEnd = SpecialTagEnd(text, i);
        // A special tag is added whole and without a pause, so it is never shown half written.
        if (tagEnd != std::string::npos) {
            printed.append(text, i, tagEnd - i + 1);
            i = tagEnd + 1;
            continue;
        }
        std::size_t length = CodePointLength(text, i);
        char c = text[i];
        if (auto* label = textMesh.Get()) {
            if (!invisible) {
                printed.append(text, i, length);
                label->SetText(printed);
            } else {
                // The label holds the whole text at each step, so the line layout does not shift.
                // At i = 2 of Hello it is He, the marker, then llo.
                label->SetText(text.substr(0, i) + ALPHA_ZERO_SPECIAL_WORD + MakeTransparent(text.substr(i)));
            }
        }
        float pause = currentDurationBetweenLetters;
        // With a full stop as an end sign, only the last of three in a row gets the sentence
        // pause. A sign that ends the text gets the letter pause.
        if (shouldUseCustomDurationBetweenEndOfSentence && length == 1 && IsEndSign(c) && i + 1 < text.size() &&
            !IsEndSign(text[i + 1]))
            pause = currentDurationBetweenSentences;
        while (isPaused) co_await Engine::NextFrame();
        // Time beyond a pause pays for later letters. With a pause of 0.05 and frames of 0.12, one
        // frame leaves 0.07, which covers the next letter at once and leaves 0.02; that is too
        // little, so counting starts again from 0. A pause of 0 never waits.
        if (carried >= pause) {
            carried -= pause;
        } else {
            carried = 0;
            while (carried < pause) {
                co_await Engine::NextFrame();
                carried += Engine::Time::deltaTime();
            }
            carried -= pause;
        }
        i += length;
    }
    Finish();
}

void TypewriterTextEffect::ForceEndTyping() {
    // Cancelled first, so the routine cannot write over the full text.
    StopRoutine();
    Finish();
}

void TypewriterTextEffect::Finish() {
    // Cleared before the callback, so that IsTyping is false inside it.
    typingRoutine.reset();
    if (auto* label = textMesh.Get()) label->SetText(typedText);
    // The callback runs once per typing.
    std::function<void()> callback = std::move(endCallback);
    // Emptied before the call: the callback may start a new typing, whose own callback must not be
    // wiped afterwards.
    endCallback = nullptr;
    if (callback) callback();
}

}  // namespace UI

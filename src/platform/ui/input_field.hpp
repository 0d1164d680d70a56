#pragma once
// InputField: a text the player types into (selectable.hpp: only while it
// is interactable and not readOnly).
//
// A click focuses the field; the keyboard's input comes through
// ProcessInput while it is focused (headless, tests and scripts type
// there): each character is appended, "\b" erases the last character, and
// "\n" ends the edit of a single-line field (it is appended to a multi-line
// one). DeactivateInputField ends the edit too; ending an edit raises
// onEndEdit with the text.
//
// Every text that reaches the field, typed or set, is kept to its rules:
// a single-line field drops line breaks and tabs; the content type accepts
// only some characters (IntegerNumber: digits and a leading "-";
// DecimalNumber: digits, one "." and a leading "-"; Alphanumeric: ASCII
// letters and digits) and drops the others; characterLimit (above 0) keeps
// that many characters (code points). A text that differs from the current
// one is stored, shown in textComponent (the placeholder shows while it is
// empty) and raised through onValueChanged (not by SetTextWithoutNotify).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/selectable.hpp"

namespace Engine::UI {

class Graphic;
class Text;

enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };
BOOST_DESCRIBE_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

enum class LineType { SingleLine = 0, MultiLineNewline = 2 };
BOOST_DESCRIBE_ENUM(LineType, SingleLine, MultiLineNewline)

class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    bool readOnly = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    bool isFocused() const { return isFocused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed characters (UTF-8), taken only while focused.
    void ProcessInput(std::string_view typed);

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable),
                         (textComponent, placeholder, contentType, lineType, characterLimit, readOnly), (), (m_Text))

private:
    void Set(std::string_view text, bool sendCallback);
    // The text as the field's rules keep it.
    std::string Validated(std::string_view text) const;
    bool Accepts(const std::string& current, char32_t c) const;
    void UpdateLabel();

    std::string m_Text;
    bool isFocused_ = false;
};

}  // namespace Engine::UI

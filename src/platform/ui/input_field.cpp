/*
 * Routes typed and assigned text through one filter before it is stored. ProcessInput edits a copy
 * of the text and hands it to Set, which filters, stores, refreshes the label and placeholder and
 * then raises the event. Focus gates typing only, so SetText works on an unfocused field as well.
 * Losing focus, also through disabling, raises onEndEdit.
 */
#include "platform/ui/input_field.hpp"

#include "platform/ui/graphic.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/utf8.hpp"

namespace Engine::UI {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Drops the last code point of a UTF-8 text.
void EraseLast(std::string& text) {
    if (text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx), so a three-byte character goes as a whole.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

}  // namespace

bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c == 0) return false;
    if (lineType == LineType::SingleLine && (c == U'\n' || c == U'\r' || c == U'\t')) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    // Reached by a value outside the enumerators, which then accepts nothing.
    return false;
}

std::string InputField::Validated(std::string_view text) const {
    std::string out;
    int count = 0;
    for (char32_t c : DecodeUtf8Lenient(text)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        // Refused characters don't count towards the limit: an IntegerNumber field limited to 3
        // turns "12a34" into "123".
        if (!Accepts(out, c)) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::Set(std::string_view text, bool sendCallback) {
    std::string value = Validated(text);
    // Compared after filtering: typing a refused character leaves the text equal and raises
    // nothing.
    if (value == m_Text) return;
    m_Text = std::move(value);
    UpdateLabel();
    if (sendCallback) onValueChanged.Raise(m_Text);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->SetText(m_Text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(m_Text.empty());
}

void InputField::Awake() {
    m_Text = Validated(m_Text);
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (IsInteractable() && !readOnly) isFocused_ = true;
}

void InputField::DeactivateInputField() {
    // Raises onEndEdit once per focus; the flag falls first, so a listener calling this again
    // returns at once.
    if (!isFocused_) return;
    isFocused_ = false;
    onEndEdit.Raise(m_Text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::ProcessInput(std::string_view typed) {
    if (!isFocused_ || !IsInteractable() || readOnly) return;
    // Listeners run inside SetText and may destroy the field; self tells whether it still exists
    // afterwards.
    const Ref<InputField> self(this);
    std::string edited = m_Text;
    for (char32_t c : DecodeUtf8Lenient(typed)) {
        if (c == U'\b') {
            EraseLast(edited);
            continue;
        }
        if (c == U'\n' && lineType == LineType::SingleLine) {
            SetText(edited);
            if (self) DeactivateInputField();
            return;
        }
        std::string appended = edited;
        AppendUtf8(appended, c);
        edited = Validated(appended);
    }
    SetText(edited);
}

}  // namespace Engine::UI

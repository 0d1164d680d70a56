/*
 * Formats a current and a maximum count into a label, coloured by whether the two are equal.
 */
#include "ui/widgets/count_text.hpp"

#include "platform/util/format.hpp"

namespace UI {
namespace {

std::string Colored(const Engine::Color& color, const std::string& text) {
    return Engine::Format(CountText::COLOR_FORMAT, color.ToHexRGBA(), text);
}

}  // namespace

void CountText::SetCount(int current, int max) {
    std::string currentText = std::to_string(current);
    std::string maxText = std::to_string(max);
    bool wholeColored = false;
    // Full is tested by equality: 5 of 5 comes here, every other pair goes to the not-full branch.
    if (current == max) {
        if (shouldChangeColorOnFull) {
            if (shouldUseFullForBoth)
                wholeColored = true;
            else
                currentText = Colored(fullColor, currentText);
        }
    } else if (shouldChangeColorOnNotFull) {
        currentText = Colored(notFullColor, currentText);
    }
    std::string text = Engine::Format(CounterFormat(), currentText, maxText);
    // Colouring after formatting also covers the characters that CounterFormat puts around the
    // numbers.
    if (wholeColored) text = Colored(fullColor, text);
    if (textLabel) textLabel->SetText(std::move(text));
}

}  // namespace UI

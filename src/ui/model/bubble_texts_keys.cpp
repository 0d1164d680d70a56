/*
 * Scans the entries from the front on every call, so a duplicate key further down the list is
 * never reached.
 */
#include "ui/model/bubble_texts_keys.hpp"

namespace UI {

bool BubbleTextsKeys::TryGetBubbleData(const std::string& key, std::string& text, float& delay) const {
    for (const BubbleTextsKeysData& data : bubbleTextsKeysData) {
        if (data.key != key) continue;
        text = data.text;
        delay = data.delay;
        return true;
    }
    text.clear();
    delay = 0;
    return false;
}

}  // namespace UI

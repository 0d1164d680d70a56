#pragma once
// BubbleInfo: a line waiting for its bubble: the text and the callback that
// runs when the line has been shown, or dropped for a newer one.
#include <functional>
#include <string>

namespace UI {

struct BubbleInfo {
    std::string text;
    std::function<void()> callback;

    bool HasText() const { return !text.empty(); }
    void Clear() {
        text.clear();
        callback = nullptr;
    }
};

}  // namespace UI

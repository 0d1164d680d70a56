#pragma once
// EnterCodeWindowInfo: what the enter-code window is opened with: the code
// it expects (its length is the number of digits entered), what to do once
// the right code is entered, the digits its keypad offers (1 to 8 unless
// given), and whether every code counts as wrong.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/model/vocabulary/base_window_info.hpp"

namespace Windows {

class EnterCodeWindowInfo : public UI::BaseWindowInfo {
public:
    std::string rightCode;
    std::vector<int> availableNumbers{1, 2, 3, 4, 5, 6, 7, 8};
    bool isAnyCodeWrong = false;

    EnterCodeWindowInfo() = default;
    EnterCodeWindowInfo(std::string rightCode, std::function<void()> onCodeWasRight, std::vector<int> availableNumbers,
                        bool isAnyCodeWrong)
        : rightCode(std::move(rightCode)),
          availableNumbers(std::move(availableNumbers)),
          isAnyCodeWrong(isAnyCodeWrong),
          onCodeWasRight_(std::move(onCodeWasRight)) {}

    const std::function<void()>& OnCodeWasRight() const { return onCodeWasRight_; }

private:
    std::function<void()> onCodeWasRight_;
};

}  // namespace Windows

#pragma once
// ProgressBarView: a bar with a number in a unit's UI (the health bar).
// This is its first form: it keeps what it was asked to show, and records
// each call.
#include <string>
#include <vector>

#include "units/unit_ui.hpp"

namespace Behaviour {

class ProgressBarView : public Units::UnitProgressBar {
public:
    void Initialize(int amount, float factor) override;
    void ChangeAmount(int amount, float factor) override;
    void TryShow(bool isImmediate) override;
    void TryHide(bool isImmediate, bool isForce) override;

    int Amount() const { return amount; }
    float Factor() const { return factor; }
    bool IsShown() const { return isShown; }
    const std::vector<std::string>& Calls() const { return calls; }

private:
    int amount = 0;
    float factor = 0;
    bool isShown = false;
    std::vector<std::string> calls;
};

}  // namespace Behaviour

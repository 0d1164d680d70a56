#pragma once
// UnitBarSlot: the one bar a controller shows in a unit's UI, with the UI
// holder it was made in, so that the controller can take it out of that
// holder again (the unit's UI may be another one by then, or gone).
#include "platform/object/object.hpp"
#include "units/unit_ui.hpp"

namespace Units {

class UnitBarSlot {
public:
    UnitProgressBar* Get() const { return bar_.Get(); }
    explicit operator bool() const { return static_cast<bool>(bar_); }

    // Makes the bar like the template in `ui` for `controller`; the new bar,
    // or null without a UI or when the UI makes none.
    UnitProgressBar* Create(const UnitProgressBar* barTemplate, IUnitUi* ui, IUnitElementController* controller) {
        if (ui == nullptr) return nullptr;
        bar_ = ui->CreateUnitUiElement(barTemplate, controller);
        if (!bar_) return nullptr;
        holder_ = ui;
        return bar_.Get();
    }
    // Takes the bar out of the holder it was made in (the holder then tells
    // the controller, which finds the slot empty already).
    void Remove() {
        if (!bar_) return;
        UnitProgressBar* removed = bar_.Get();
        bar_.Reset();
        if (holder_) holder_->RemoveUnitUiElement(removed);
        holder_.Reset();
    }
    // The holder dropped `element` (the controller's ElementRemoved).
    void Forget(const UnitUiElement* element) {
        if (bar_.Get() == element) bar_.Reset();
    }

private:
    Engine::Ref<UnitProgressBar> bar_;
    Engine::Ref<IUnitUi> holder_;
};

}  // namespace Units

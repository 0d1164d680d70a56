#pragma once
// UnitBarSlot: the one bar a controller shows in a unit's UI, with the UI
// holder it was made in, so that the controller can take it out of that
// holder again (the unit's UI may be another one by then, or gone).
//
// A controller that makes its bar on first need reserves a copy of the
// bar's template in its pool when the unit spawns (Reserve), so that the
// first hit's bar is a parked copy taken out, not a new one made. The slot
// gives the reservation back when it makes its bar, on Release, and when
// it goes.
#include "platform/object/object.hpp"
#include "units/unit_ui.hpp"

namespace Engine {
class GameObject;
}

namespace Units {

class UnitBarSlot {
public:
    UnitBarSlot() = default;
    UnitBarSlot(const UnitBarSlot&) = delete;
    UnitBarSlot& operator=(const UnitBarSlot&) = delete;
    ~UnitBarSlot() { Release(); }

    UnitProgressBar* Get() const { return bar_.Get(); }
    explicit operator bool() const { return static_cast<bool>(bar_); }

    // Keeps a copy of the template parked for this slot's bar; nothing
    // while the slot has a bar or a reservation already.
    void Reserve(const UnitProgressBar* barTemplate);
    // Gives the reservation back (the copy stays parked).
    void Release();

    // Makes the bar like the template in `ui` for `controller`; the new bar,
    // or null without a UI or when the UI makes none.
    UnitProgressBar* Create(const UnitProgressBar* barTemplate, IUnitUi* ui, IUnitElementController* controller) {
        if (ui == nullptr) return nullptr;
        bar_ = ui->CreateUnitUiElement(barTemplate, controller);
        Release();
        if (!bar_) return nullptr;
        holder_ = ui;
        return bar_.Get();
    }
    // Takes the bar out of the holder it was made in (the holder then tells
    // the controller, which finds the slot empty already), and gives the
    // reservation back.
    void Remove() {
        Release();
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
    // The template whose pool holds the reservation, while one is held.
    Engine::Ref<const Engine::GameObject> reserved_;
};

}  // namespace Units

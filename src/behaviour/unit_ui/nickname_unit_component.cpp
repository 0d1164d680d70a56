/*
 * Creates a nickname view through the unit's UI holder, registering itself as the view's
 * controller.
 */
#include "behaviour/unit_ui/nickname_unit_component.hpp"

namespace Behaviour {

void NicknameUnitComponent::SetNickname(const std::string& nickname) {
    Units::BaseObject* unit = AttachedObject();
    Units::IUnitUi* holder = unit != nullptr ? unit->UnitObjectUi() : nullptr;
    if (holder == nullptr) return;
    UiNicknameView* made = holder->CreateUnitUiElement(nicknameViewTemplate.Get(), this);
    view = made;
    if (made != nullptr) made->SetNickname(nickname);
}

void NicknameUnitComponent::ElementRemoved(Units::UnitUiElement* element) {
    // The comparison matters after a repeated SetNickname: removal of the earlier view leaves the
    // newer one held.
    if (view.Get() == element) view.Reset();
}

}  // namespace Behaviour

#pragma once
// NicknameUnitComponent: puts a bot's nickname into its unit's UI stack.
// SetNickname makes a new view from nicknameViewTemplate in the unit's UI
// holder (asking for the holder may take it from the pool; a dead unit or
// one without a UI point has none, and then nothing happens) and sets its
// text; the stack's removal makes the component forget the view.
#include <boost/describe/class.hpp>
#include <string>

#include "behaviour/unit_ui/ui_nickname_view.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class NicknameUnitComponent : public Units::UnitComponent<Units::BaseObject>, public Units::IUnitElementController {
public:
    Engine::Ref<UiNicknameView> nicknameViewTemplate;

    void SetNickname(const std::string& nickname);
    void ElementRemoved(Units::UnitUiElement* element) override;
    UiNicknameView* View() const { return view.Get(); }

    BOOST_DESCRIBE_CLASS(NicknameUnitComponent, (), (nicknameViewTemplate), (), ())

private:
    Engine::Ref<UiNicknameView> view;
};

}  // namespace Behaviour

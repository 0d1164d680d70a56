#pragma once
// DropdownButton: one entry of a filter view's drop-down list: the filter
// value it stands for, its name, and its highlight (the back image opaque
// and the selected text colour while it is the current filter). While
// enabled it raises OnClicked when its button is clicked.
#include <any>
#include <boost/describe/class.hpp>
#include <string>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"

namespace UI {

class DropdownButton : public Engine::Behaviour {
public:
    Engine::Event<> OnClicked;

    Engine::Ref<Engine::UI::Button> selectButton;
    Engine::Ref<Engine::UI::Image> backImage;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Color selectedTextColor = Engine::Color::white();
    Engine::Color deselectedTextColor = Engine::Color::white();

    void Initialize(const std::string& name, std::any itemType, bool isActive);
    void SetActive(bool isOn);
    const std::any& GetItemType() const { return itemType; }

    BOOST_DESCRIBE_CLASS(DropdownButton, (), (selectButton, backImage, text, selectedTextColor, deselectedTextColor),
                         (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::any itemType;
    Engine::Subscription clickSubscription;
};

}  // namespace UI

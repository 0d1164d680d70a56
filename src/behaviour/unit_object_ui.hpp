#pragma once
// UnitObjectUi: the UI holder shown above a unit (a template of the common
// objects settings), taken from the pool by the unit root. This is its
// first form, with what the units call; every call is recorded. Elements
// are kept in creation order (their priorities come with the world UI's own
// work), and a removed element goes back to the pool after its controller
// was told. DestroyAllElements removes them all and, all being hidden at
// once in this form, calls onComplete right away.
//
// ConnectToUnits lets the unit root take holders from the pool, from the
// template of the common objects settings, and gives the currency bars'
// kill announcers the current level character's announcer container
// (currencyAnnouncerContainer of its holder).
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/object.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class UnitObjectUi : public Units::IUnitUi {
public:
    // Where the currency announcers over this unit are shown.
    Engine::Ref<UI::CurrencyAnnouncerContainer> currencyAnnouncerContainer;

    UI::CurrencyAnnouncerContainer* CurrencyAnnouncerContainer() const { return currencyAnnouncerContainer.Get(); }
    void SetEnableUi(bool isEnabled) override;
    void DestroyAllElements(std::function<void()> onComplete) override;
    using Units::IUnitUi::CreateUnitUiElement;
    Units::UnitUiElement* CreateUnitUiElement(const Units::UnitUiElement* elementTemplate,
                                              Units::IUnitElementController* controller) override;
    void RemoveUnitUiElement(Units::UnitUiElement* element) override;
    // The element's place among the unit's elements, or -1.
    int GetElementIndex(const Units::UnitUiElement* element) const;
    void RemoveUnitUiElement(int index);

    bool IsUiEnabled() const { return isUiEnabled; }
    int ElementCount() const { return static_cast<int>(elements.size()); }
    const std::vector<std::string>& Calls() const { return calls; }

    static void ConnectToUnits();

    BOOST_DESCRIBE_CLASS(UnitObjectUi, (), (currencyAnnouncerContainer), (), ())

private:
    struct Element {
        Engine::Ref<Units::UnitUiElement> element;
        Units::IUnitElementController* controller = nullptr;
    };
    std::vector<Element> elements;
    std::vector<std::string> calls;
    bool isUiEnabled = true;
};

}  // namespace Behaviour

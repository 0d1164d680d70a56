#pragma once
// UnitObjectUi: the UI holder shown above a unit (a template of the common
// objects settings), taken from the pool by the unit root; every call is
// recorded. Its canvas (a world-space one) turns to face the main camera
// after every frame, so the elements read as flat on the screen.
//
// Elements are placed under startPoint (the holder's own transform without
// one) and kept by priority: a new element goes below the first one of a
// strictly greater priority, so equal priorities keep their order of
// creation, the later one above. After every frame the shown elements are
// stacked upwards from startPoint, each on the one below it with the lower
// one's TopYOffset between them (local positions, rect heights); a hidden
// element takes no room. The canvas is enabled while the holder's UI is
// enabled (SetEnableUi) and at least one element is shown. A removed
// element goes back to the pool after its controller was told.
// DestroyAllElements removes them all and, all being hidden at once, calls
// onComplete right away.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class UnitObjectUi : public Units::IUnitUi {
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> startPoint;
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

    // The elements from the bottom of the stack to the top.
    Units::UnitUiElement* ElementAt(int index) const;

    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(UnitObjectUi, (), (canvas, startPoint, currencyAnnouncerContainer), (), ())

private:
    struct Element {
        Engine::Ref<Units::UnitUiElement> element;
        Units::IUnitElementController* controller = nullptr;
    };
    std::vector<Element> elements;
    std::vector<std::string> calls;
    bool isUiEnabled = true;

    // Stacks the shown elements and sets the canvas by what is shown.
    void Restack();
    void FaceCamera();
};

}  // namespace Behaviour

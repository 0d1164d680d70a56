#pragma once
// UnitObjectUi: the UI holder shown above a unit (a template of the common
// objects settings), taken from the pool by the unit root. Its canvas (a
// world-space one) turns to face the main camera after every frame, so the
// elements read as flat on the screen.
//
// The stack: elements stand under startPoint (the holder's own transform
// without one), ordered from the bottom: a new element goes before the
// first one of a strictly greater priority, so equal priorities keep their
// order of creation, the later one above. Positions are local to
// startPoint; each element stands on the nearest shown one below it.
//
// Restacking (ElementsChanged) runs when an element is created (from its
// index, as an addition), shown (the same), hidden (from the index above
// it) or removed with restacking (from its index): the running restack
// tween is completed first; an addition places the element at once on the
// nearest shown element below; every entry above, shown or not, is then
// stacked on the one below it, and the moves run in one tween set up by
// moveElementsRectAnimationInfo (0 to 1; from + (to - from) x value). The
// canvas is then enabled, with the holder's UI flag, when any entry is
// shown, else disabled; a change at or above the top entry changes nothing.
//
// Removing an element: the holder stops following it, asks it to hide and,
// when the hide has called back, returns it to the pool; its controller is
// told and the element disposed at once. DestroyAllElements removes every
// element from the top down and calls back once every hide (also those of
// earlier removals) has called back; on an empty holder at once unless
// earlier removals are still hiding.
//
// A holder returned to the pool or destroyed kills its tween and stops
// following its elements; hides that call back later still return their
// element to the pool, and touch the holder only while it exists. The
// restack reuses one kept tween and one list of moves, so a restack of a
// holder that restacked before allocates nothing.
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "behaviour/model/element_animation_position.hpp"
#include "behaviour/model/unit_element_with_connector.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class UnitObjectUi : public Units::IUnitUi {
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> startPoint;
    UI::TweenAnimationInfo moveElementsRectAnimationInfo;
    // Where the currency announcers over this unit are shown.
    Engine::Ref<UI::CurrencyAnnouncerContainer> currencyAnnouncerContainer;

    UI::CurrencyAnnouncerContainer* CurrencyAnnouncerContainer() const override {
        return currencyAnnouncerContainer.Get();
    }
    void SetEnableUi(bool isEnabled) override;
    void DestroyAllElements(std::function<void()> callback) override;
    using Units::IUnitUi::CreateUnitUiElement;
    Units::UnitUiElement* CreateUnitUiElement(const Units::UnitUiElement* elementTemplate,
                                              Units::IUnitElementController* controller) override;
    // The element must be in the stack (one that is not is ignored).
    void RemoveUnitUiElement(Units::UnitUiElement* element) override;
    // The first entry holding the element, or -1.
    int GetElementIndex(const Units::UnitUiElement* element) const;

    bool IsUiEnabled() const { return isUiEnabled; }
    int ElementCount() const { return static_cast<int>(allUnitUiElements.size()); }
    // The elements from the bottom of the stack to the top.
    Units::UnitUiElement* ElementAt(int index) const;
    // Removed elements whose hide has not called back yet.
    int HidingCount() const { return static_cast<int>(notHiddenUiElements.size()); }
    bool IsRestacking() const { return moveElementsTween && moveElementsTween->IsPlaying(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UnitObjectUi, (),
                         (canvas, startPoint, moveElementsRectAnimationInfo, currencyAnnouncerContainer), (), ())

private:
    void ElementShown(Units::UnitUiElement* element);
    void ElementHidden(Units::UnitUiElement* element);
    void Follow(Units::UnitUiElement* element);
    void StopFollowing(Units::UnitUiElement* element);
    void RemoveUnitUiElement(int index, bool shouldRecalculatePositions, std::function<void()> callback);
    void ElementsChanged(int elementIndex, bool wasAdding);
    void CheckCanvas();
    void ApplyMoves(float value);
    void StopRestacking();
    void FaceCamera();

    std::vector<UnitElementWithConnector> allUnitUiElements;
    std::vector<Engine::Ref<Units::UnitUiElement>> notHiddenUiElements;
    std::function<void()> allNotHiddenElementsHide;
    std::vector<ElementAnimationPosition> moves;
    Engine::ValueTweenPtr<float> moveElementsTween;
    bool isUiEnabled = true;
};

}  // namespace Behaviour

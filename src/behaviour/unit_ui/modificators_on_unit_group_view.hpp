#pragma once
// ModificatorsOnUnitGroupView: the group of status icons in a unit's UI
// stack (a template of the common objects settings). The modificator
// on-unit view controller adds an icon per applied modificator
// (CreateModificatorView: from the pool under modificatorsContainer, shown)
// and removes it when the modificator ends (RemoveModificatorView; a view
// the group does not hold changes nothing and gets no callback).
//
// An icon being hidden stays in the group's hiding list until its hide has
// ended, when it goes back to the pool. Hide (the stack's removal) hides
// every icon and calls back once none is hiding any more, so a group whose
// last icon is still hiding calls back when that icon has hidden; on a
// group with no icons and none hiding it calls back at once. isImmediate
// has no effect; Dispose hides without a callback (one already waiting
// stays). The group counts as shown while one icon is shown and none is
// hiding; it never raises OnShow or OnHidden.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "behaviour/unit_ui/modificator_on_unit_view.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class ModificatorsOnUnitGroupView : public Units::UnitUiElement, public Combat::IModificatorsOnUnitGroup {
public:
    Engine::Ref<ModificatorOnUnitView> modificatorOnUnitViewTemplate;
    Engine::Ref<Engine::Transform> modificatorsContainer;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    float bottomYOffset = 0;
    int priorityInUnitUi = 0;

    ModificatorOnUnitView* CreateModificatorView(Engine::Sprite* icon);
    void RemoveModificatorView(ModificatorOnUnitView* view, std::function<void()> callback);
    // Combat's status icons: the two calls above.
    Combat::IModificatorIconView* CreateModificatorIcon(Engine::Sprite* icon) override {
        return CreateModificatorView(icon);
    }
    void RemoveModificatorIcon(Combat::IModificatorIconView* icon) override {
        RemoveModificatorView(dynamic_cast<ModificatorOnUnitView*>(icon), nullptr);
    }

    Engine::UI::RectTransform* RectTransform() const override;
    float TopYOffset() const override { return 0; }
    float BottomYOffset() const override { return bottomYOffset; }
    int Priority() const override { return priorityInUnitUi; }
    bool IsShown() const override;
    void Hide(bool isImmediate, std::function<void()> callback) override;
    void Dispose() override { Hide(false, nullptr); }

    int ShownCount() const { return static_cast<int>(createdModificatorViews.size()); }
    int HidingCount() const { return static_cast<int>(nowHiddingModificatorViews.size()); }

    BOOST_DESCRIBE_CLASS(ModificatorsOnUnitGroupView, (),
                         (modificatorOnUnitViewTemplate, modificatorsContainer, rectTransform, bottomYOffset,
                          priorityInUnitUi),
                         (), ())

private:
    void HideModificatorView(ModificatorOnUnitView* view, std::function<void()> callback);
    // Keeps `callback` for the moment no icon is hiding, after any waiting.
    void WaitForAllHidden(std::function<void()> callback);

    std::vector<Engine::Ref<ModificatorOnUnitView>> createdModificatorViews;
    std::vector<Engine::Ref<ModificatorOnUnitView>> nowHiddingModificatorViews;
    std::function<void()> onAllModificatorsHidden;
};

}  // namespace Behaviour

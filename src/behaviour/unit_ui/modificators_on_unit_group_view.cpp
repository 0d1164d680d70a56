/*
 * Moves status icons through two lists, from created to hiding, before they return to the pool.
 * Both single removal and hiding of the whole group pass through HideModificatorView, whose
 * completion step takes the icon off the hiding list. When that list runs empty, the completion
 * step also fires the one stored group callback, into which WaitForAllHidden chains further ones.
 */
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"

namespace Behaviour {

Engine::UI::RectTransform* ModificatorsOnUnitGroupView::RectTransform() const {
    if (Engine::UI::RectTransform* own = rectTransform.Get()) return own;
    return Units::UnitUiElement::RectTransform();
}

ModificatorOnUnitView* ModificatorsOnUnitGroupView::CreateModificatorView(Engine::Sprite* icon) {
    const ModificatorOnUnitView* iconTemplate = modificatorOnUnitViewTemplate.Get();
    if (iconTemplate == nullptr) return nullptr;
    // Without a container the icons go directly under the group's own transform.
    Engine::Transform* parent = modificatorsContainer ? modificatorsContainer.Get() : transform();
    ModificatorOnUnitView* view = Engine::ObjectPool::Spawn(iconTemplate, parent);
    if (view == nullptr) return nullptr;
    view->SetIcon(icon);
    view->Show();
    createdModificatorViews.emplace_back(view);
    return view;
}

void ModificatorsOnUnitGroupView::RemoveModificatorView(ModificatorOnUnitView* view, std::function<void()> callback) {
    auto it = std::find(createdModificatorViews.begin(), createdModificatorViews.end(), view);
    if (view == nullptr || it == createdModificatorViews.end()) return;
    // Erasing before the hide starts means a second removal of the same view finds nothing, and
    // its callback is dropped.
    createdModificatorViews.erase(it);
    HideModificatorView(view, std::move(callback));
}

void ModificatorsOnUnitGroupView::HideModificatorView(ModificatorOnUnitView* view, std::function<void()> callback) {
    const Engine::Ref<ModificatorOnUnitView> hiding(view);
    // The icon must be listed before Hide is called: without an animation the completion below
    // runs at once and has to find the entry to erase.
    nowHiddingModificatorViews.push_back(hiding);
    const Engine::Ref<ModificatorsOnUnitGroupView> self(this);
    view->Hide([self, hiding, callback = std::move(callback)] {
        if (hiding) Engine::ObjectPool::Despawn(hiding->gameObject());
        // The caller's callback runs while this icon is still listed as hiding. A wait it
        // registers is therefore picked up by the check further down in this same call. It also
        // runs when the group itself is gone.
        if (callback) callback();
        ModificatorsOnUnitGroupView* group = self.Get();
        if (group == nullptr) return;
        auto& list = group->nowHiddingModificatorViews;
        auto it = std::find(list.begin(), list.end(), hiding);
        if (it != list.end()) list.erase(it);
        if (!list.empty() || !group->onAllModificatorsHidden) return;
        // The slot is emptied before the call, so a callback that starts another wait stores it in
        // a free slot instead of chaining onto the one now running.
        std::function<void()> allHidden = std::move(group->onAllModificatorsHidden);
        group->onAllModificatorsHidden = nullptr;
        allHidden();
    });
}

void ModificatorsOnUnitGroupView::WaitForAllHidden(std::function<void()> callback) {
    if (!onAllModificatorsHidden) {
        onAllModificatorsHidden = std::move(callback);
        return;
    }
    // Chaining keeps the order of registration: A, then B, then C becomes ((A, B), C). The
    // callback must not be empty, since calling an empty std::function throws.
    onAllModificatorsHidden = [first = std::move(onAllModificatorsHidden), second = std::move(callback)] {
        first();
        second();
    };
}

bool ModificatorsOnUnitGroupView::IsShown() const {
    if (!nowHiddingModificatorViews.empty()) return false;
    return std::any_of(createdModificatorViews.begin(), createdModificatorViews.end(),
                       [](const Engine::Ref<ModificatorOnUnitView>& view) { return view && view->IsShown(); });
}

void ModificatorsOnUnitGroupView::Hide(bool /*isImmediate*/, std::function<void()> callback) {
    // The list is taken over first, so completions that run during the loop below cannot disturb
    // the iteration, and an icon they create is not hidden by this call.
    std::vector<Engine::Ref<ModificatorOnUnitView>> shown = std::move(createdModificatorViews);
    createdModificatorViews.clear();
    // Empty references would never report back, and the count below would then not be reached.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const auto& view) { return !view; }), shown.end());
    if (shown.empty()) {
        if (!nowHiddingModificatorViews.empty()) {
            if (callback) WaitForAllHidden(std::move(callback));
        } else if (callback) {
            callback();
        }
        return;
    }
    const Engine::Ref<ModificatorsOnUnitGroupView> self(this);
    const int count = static_cast<int>(shown.size());
    // The counter and callback are shared by pointer because each icon gets its own copy of the
    // lambda. With three icons the first two completions stop at 1 and 2, and the third passes the
    // callback on.
    auto counted = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    auto counter = [self, counted, count, done] {
        if (++*counted != count) return;
        std::function<void()> groupCallback = std::move(*done);
        ModificatorsOnUnitGroupView* group = self.Get();
        if (!groupCallback || group == nullptr) return;
        // The counting call comes before its icon leaves the hiding list,
        // which then calls back (a callback waiting already comes first).
        group->WaitForAllHidden(std::move(groupCallback));
    };
    for (const auto& view : shown)
        if (ModificatorOnUnitView* icon = view.Get()) HideModificatorView(icon, counter);
}

}  // namespace Behaviour

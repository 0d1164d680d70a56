/*
 * Keeps a unit's UI elements stacked from bottom to top in order of priority and turns them to the
 * camera. Creating, removing, showing or hiding an element leads to ElementsChanged, which works
 * out new places and lets one shared tween slide the elements there through `moves`. A removed
 * element leaves the stack at once but waits in notHiddenUiElements until its hide ends and it
 * goes back to the pool. Calls to elements and controllers may change the stack or destroy the
 * holder, so RemoveUnitUiElement checks a reference to itself after them.
 */
#include "behaviour/unit_ui/unit_object_ui.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"

namespace Behaviour {
namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr std::size_t kUsualElementCount = 4;

float HeightOf(const Units::UnitUiElement& element) {
    const Engine::UI::RectTransform* rect = element.RectTransform();
    return rect != nullptr ? rect->rect().height : 0.0f;
}

// Where `element` stands on `anchor`, whose position is `anchorAt`.
glm::vec3 PlacedOn(const Units::UnitUiElement* anchor, const glm::vec3& anchorAt, const Units::UnitUiElement& element) {
    // The lowest element stands with its bottom edge on the parent's origin, a height of 20 giving
    // y = 10, and no offsets count. On that one, with a top offset of 2, an element 10 high with a
    // bottom offset of 3 stands at 10 + 10 + 2 + 5 + 3 = 30.
    if (anchor == nullptr) return kUp * (HeightOf(element) / 2);
    return anchorAt +
           kUp * (HeightOf(*anchor) / 2 + anchor->TopYOffset() + HeightOf(element) / 2 + element.BottomYOffset());
}

}  // namespace

void UnitObjectUi::SetEnableUi(bool isEnabled) {
    isUiEnabled = isEnabled;
    if (Engine::UI::Canvas* shown = canvas.Get()) shown->SetEnabled(isEnabled);
}

Units::UnitUiElement* UnitObjectUi::ElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(allUnitUiElements.size())) return nullptr;
    return allUnitUiElements[static_cast<std::size_t>(index)].unitUiElement.Get();
}

int UnitObjectUi::GetElementIndex(const Units::UnitUiElement* element) const {
    // An entry whose element was destroyed also reads as null, so without this check a null
    // argument would match it.
    if (element == nullptr) return -1;
    for (std::size_t i = 0; i < allUnitUiElements.size(); ++i)
        if (allUnitUiElements[i].unitUiElement.Get() == element) return static_cast<int>(i);
    return -1;
}

void UnitObjectUi::Awake() {
    if (Engine::UI::Canvas* shown = canvas.Get()) shown->SetEnabled(false);
    // Room for a unit's usual stack (its bars, name and icons): the first
    // hit's bar then grows no list.
    allUnitUiElements.reserve(kUsualElementCount);
    notHiddenUiElements.reserve(kUsualElementCount);
    moves.reserve(kUsualElementCount);
    Engine::Transform* parent = startPoint ? static_cast<Engine::Transform*>(startPoint.Get()) : transform();
    Engine::Hierarchy::ReserveChildren(*parent->gameObject(),
                                       static_cast<std::size_t>(parent->childCount()) + kUsualElementCount);
}

void UnitObjectUi::LateUpdate() { FaceCamera(); }

// Copies the camera's rotation instead of aiming at its position, so the UI stays parallel to the
// view wherever the unit stands.
void UnitObjectUi::FaceCamera() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    Engine::Transform* turned = canvas ? canvas->transform() : transform();
    turned->SetRotation(camera->transform()->rotation());
}

void UnitObjectUi::OnDisable() {
    // Back to the pool (or switched off): the elements stand at their
    // targets and nothing moves them any more.
    if (moveElementsTween) {
        moveElementsTween->Complete(true);
        StopRestacking();
    }
}

void UnitObjectUi::OnDestroy() {
    // The tween's setter captures a bare `this`, so it is killed before the holder goes.
    StopRestacking();
    for (const UnitElementWithConnector& entry : allUnitUiElements)
        if (Units::UnitUiElement* element = entry.unitUiElement.Get()) StopFollowing(element);
    allUnitUiElements.clear();
}

// The tween has auto-kill off and stays alive after completing, so it has to be killed by hand.
void UnitObjectUi::StopRestacking() {
    if (moveElementsTween) moveElementsTween->Kill();
    moveElementsTween.reset();
    moves.clear();
}

void UnitObjectUi::Follow(Units::UnitUiElement* element) {
    element->AddOnShow(Units::UnitUiElement::ElementHandler(this, &UnitObjectUi::ElementShown));
    element->AddOnHidden(Units::UnitUiElement::ElementHandler(this, &UnitObjectUi::ElementHidden));
}

void UnitObjectUi::StopFollowing(Units::UnitUiElement* element) {
    element->RemoveOnShow(Units::UnitUiElement::ElementHandler(this, &UnitObjectUi::ElementShown));
    element->RemoveOnHidden(Units::UnitUiElement::ElementHandler(this, &UnitObjectUi::ElementHidden));
}

void UnitObjectUi::ElementShown(Units::UnitUiElement* element) {
    const int index = GetElementIndex(element);
    if (index >= 0) ElementsChanged(index, true);
}

void UnitObjectUi::ElementHidden(Units::UnitUiElement* element) {
    const int index = GetElementIndex(element);
    // Starts one entry higher: the hidden element keeps its entry and its place, and only those
    // above it are moved.
    if (index >= 0) ElementsChanged(index + 1, false);
}

Units::UnitUiElement* UnitObjectUi::CreateUnitUiElement(const Units::UnitUiElement* elementTemplate,
                                                        Units::IUnitElementController* controller) {
    if (elementTemplate == nullptr) return nullptr;
    Engine::Transform* parent = startPoint ? static_cast<Engine::Transform*>(startPoint.Get()) : transform();
    Engine::GameObject* copy = Engine::ObjectPool::Spawn(elementTemplate->gameObject(), parent);
    if (copy == nullptr) return nullptr;
    auto* element = copy->GetComponent<Units::UnitUiElement>();
    if (element == nullptr) {
        Engine::Log::Error("UnitObjectUi: the element template " +
                           Engine::Log::Printable(elementTemplate->gameObject()->name()) +
                           " has no unit UI element component");
        Engine::ObjectPool::Despawn(copy);
        return nullptr;
    }
    // Stops at the first living element of higher priority, so equal priorities keep the order of
    // their creation: a new 1 in a stack of 0, 1, 1, 3 goes to index 3.
    auto at = allUnitUiElements.begin();
    while (at != allUnitUiElements.end() && !(at->unitUiElement && at->unitUiElement->Priority() > element->Priority()))
        ++at;
    // Taken before the insert, which may reallocate the list and invalidate `at`.
    const int index = static_cast<int>(at - allUnitUiElements.begin());
    allUnitUiElements.insert(at, UnitElementWithConnector{Engine::Ref<Units::UnitUiElement>(element), controller});
    Follow(element);
    ElementsChanged(index, true);
    return element;
}

void UnitObjectUi::RemoveUnitUiElement(Units::UnitUiElement* element) {
    const int index = GetElementIndex(element);
    if (index < 0) {
        Engine::Log::Warning("UnitObjectUi: an element that is not in the stack cannot be removed");
        return;
    }
    RemoveUnitUiElement(index, true, nullptr);
}

// The index is not checked here, so the caller must pass a valid one. The callback runs after the
// element's hide has ended and it was despawned, or at once when the element no longer exists.
void UnitObjectUi::RemoveUnitUiElement(int index, bool shouldRecalculatePositions, std::function<void()> callback) {
    // A copy, because the calls below may change the list and leave a reference into it dangling.
    UnitElementWithConnector removed = allUnitUiElements[static_cast<std::size_t>(index)];
    Units::UnitUiElement* element = removed.unitUiElement.Get();
    const Engine::Ref<UnitObjectUi> self(this);
    if (element != nullptr) {
        // Done before Hide, so the OnHidden it raises does not start a restack through
        // ElementHidden; the removal does its own below.
        StopFollowing(element);
        // A restack under way no longer moves it.
        for (ElementAnimationPosition& move : moves)
            if (move.element.Get() == element) move.element.Reset();
        // Has to come before Hide, which may finish at once: its callback looks for the element in
        // this list to take it out.
        notHiddenUiElements.push_back(removed.unitUiElement);
        Engine::Ref<Units::UnitUiElement> hiding = removed.unitUiElement;
        element->Hide(false, [self, hiding, callback = std::move(callback)] {
            if (UnitObjectUi* holder = self.Get()) {
                auto& list = holder->notHiddenUiElements;
                auto it = std::find(list.begin(), list.end(), hiding);
                if (it != list.end()) list.erase(it);
            }
            if (hiding) Engine::ObjectPool::Despawn(hiding->gameObject());
            if (callback) callback();
            // Looked up again, since the callback just run may have destroyed the holder.
            UnitObjectUi* holder = self.Get();
            if (holder == nullptr || !holder->notHiddenUiElements.empty() || !holder->allNotHiddenElementsHide) return;
            // Moved out and cleared before the call, so it runs once and may itself lead to a new
            // request being stored.
            std::function<void()> allHidden = std::move(holder->allNotHiddenElementsHide);
            holder->allNotHiddenElementsHide = nullptr;
            allHidden();
        });
        if (!self) return;
        if (removed.unitElementController != nullptr && removed.unitUiElement)
            removed.unitElementController->ElementRemoved(removed.unitUiElement.Get());
        if (!self) return;
        if (removed.unitUiElement) removed.unitUiElement->Dispose();
        if (!self) return;
    }
    if (element == nullptr) {
        // Destroyed under the holder: there is no hide to wait for.
        allUnitUiElements.erase(allUnitUiElements.begin() + index);
        if (shouldRecalculatePositions) ElementsChanged(index, false);
        if (callback) callback();
        return;
    }
    // The entry, found again: the calls above may have changed the stack.
    for (std::size_t i = 0; i < allUnitUiElements.size(); ++i) {
        // If one of the calls has already taken the entry out, nothing matches and the stack is
        // left as it is.
        if (allUnitUiElements[i].unitUiElement == removed.unitUiElement &&
            allUnitUiElements[i].unitElementController == removed.unitElementController) {
            index = static_cast<int>(i);
            allUnitUiElements.erase(allUnitUiElements.begin() + index);
            // After the erase the index names the entry that stood above the removed one, so the
            // move starts with it.
            if (shouldRecalculatePositions) ElementsChanged(index, false);
            return;
        }
    }
}

// The callback waits also for elements removed earlier that are still hiding, not only for those
// in the stack now.
void UnitObjectUi::DestroyAllElements(std::function<void()> callback) {
    // Switched on so that the hide animations can be seen.
    if (Engine::UI::Canvas* shown = canvas.Get()) shown->SetEnabled(true);
    auto whenAllHidden = [this](std::function<void()> done) {
        if (!done) return;
        if (notHiddenUiElements.empty()) {
            done();
        } else if (allNotHiddenElementsHide) {
            // A request is already waiting, so the two are chained, the earlier first, and neither
            // caller loses its callback.
            allNotHiddenElementsHide = [first = std::move(allNotHiddenElementsHide), second = std::move(done)] {
                first();
                second();
            };
        } else {
            allNotHiddenElementsHide = std::move(done);
        }
    };
    if (allUnitUiElements.empty()) {
        whenAllHidden(std::move(callback));
        return;
    }
    const Engine::Ref<UnitObjectUi> self(this);
    const int count = static_cast<int>(allUnitUiElements.size());
    // The counter lambda is copied into each removal, so the count and the callback live on the
    // heap, shared by the copies.
    auto counted = std::make_shared<int>(0);
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    auto counter = [self, counted, count, shared, whenAllHidden] {
        // With three elements the first two hides only count, and the third goes on. The check of
        // `self` comes before whenAllHidden, which uses a bare `this`.
        if (++*counted != count || !self) return;
        whenAllHidden(std::move(*shared));
    };
    // Goes from the top down, so erasing an entry does not shift the ones still to be visited.
    for (int i = count - 1; i >= 0 && self; --i) {
        // A removal may have shortened the stack through the calls it makes.
        if (i >= static_cast<int>(allUnitUiElements.size())) continue;
        RemoveUnitUiElement(i, false, counter);
    }
}

// With wasAdding the element at the index jumps to its place and those above slide; without it,
// that element slides too. In a stack A, B, C, index 1 puts B on A at once and moves C in the
// first case, and moves both B and C in the second.
void UnitObjectUi::ElementsChanged(int elementIndex, bool wasAdding) {
    // Brings a running restack to its end first, so the local positions read below are final
    // places and not points on the way.
    if (moveElementsTween && !moveElementsTween->IsComplete()) moveElementsTween->Complete(true);
    const int count = static_cast<int>(allUnitUiElements.size());
    if (elementIndex < 0 || elementIndex >= count) return;

    Units::UnitUiElement* below = nullptr;
    // Entries that are destroyed or not shown take no room here: the search goes down to the
    // nearest shown one.
    for (int i = elementIndex - 1; i >= 0 && below == nullptr; --i) {
        Units::UnitUiElement* candidate = allUnitUiElements[static_cast<std::size_t>(i)].unitUiElement.Get();
        if (candidate != nullptr && candidate->IsShown()) below = candidate;
    }
    Units::UnitUiElement* changed = allUnitUiElements[static_cast<std::size_t>(elementIndex)].unitUiElement.Get();
    Units::UnitUiElement* anchor = below;
    if (wasAdding && changed != nullptr) {
        const glm::vec3 belowAt = below != nullptr ? below->transform()->localPosition() : glm::vec3(0.0f);
        changed->transform()->SetLocalPosition(PlacedOn(below, belowAt, *changed));
        anchor = changed;
    }
    glm::vec3 cursor = anchor != nullptr ? anchor->transform()->localPosition() : glm::vec3(0.0f);

    moves.clear();
    for (int i = wasAdding ? elementIndex + 1 : elementIndex; i < count; ++i) {
        Units::UnitUiElement* entry = allUnitUiElements[static_cast<std::size_t>(i)].unitUiElement.Get();
        if (entry == nullptr) continue;
        const glm::vec3 target = PlacedOn(anchor, cursor, *entry);
        moves.push_back(ElementAnimationPosition{Engine::Ref<Units::UnitUiElement>(entry),
                                                 entry->transform()->localPosition(), target});
        // The next element is placed on this target, not on the current position, because this one
        // has not moved yet.
        cursor = target;
        anchor = entry;
    }

    // Comes before the return below, since the canvas may have to change even when nothing moves.
    CheckCanvas();
    if (moves.empty()) return;

    const float duration = std::max(0.0f, moveElementsRectAnimationInfo.Duration());
    // A living tween of the same duration is used again; only a changed duration or a dead tween
    // costs a new one.
    if (!moveElementsTween || !moveElementsTween->IsActive() || moveElementsTween->Duration() != duration) {
        if (moveElementsTween) moveElementsTween->Kill();
        moveElementsTween = Engine::TweenTo<float>([] { return 0.0f; },
                                                   [this](const float& value) { ApplyMoves(value); }, 1.0f, duration);
        // Otherwise the tween would be gone after its first run and could not be restarted.
        moveElementsTween->SetAutoKill(false);
        moveElementsTween->SetLink(gameObject());
    }
    // The tween runs only from 0 to 1; the start and end of each element are in `moves`, so one
    // tween serves the whole stack.
    moveElementsTween->ChangeValues(0.0f, 1.0f);
    moveElementsRectAnimationInfo.Apply(*moveElementsTween, 0.0f);
    moveElementsTween->Restart(true);
}

void UnitObjectUi::ApplyMoves(float value) {
    // Values outside 0 to 1 are cut, so an easing that overshoots does not carry an element past
    // its target. From y = 30 to 10, a value of 0.25 gives 25.
    const float t = std::clamp(value, 0.0f, 1.0f);
    for (const ElementAnimationPosition& move : moves)
        if (Units::UnitUiElement* element = move.element.Get())
            element->transform()->SetLocalPosition(move.from + (move.to - move.from) * t);
}

void UnitObjectUi::CheckCanvas() {
    Engine::UI::Canvas* shown = canvas.Get();
    if (shown == nullptr) return;
    bool anyShown = false;
    for (const UnitElementWithConnector& entry : allUnitUiElements)
        if (Units::UnitUiElement* element = entry.unitUiElement.Get(); element != nullptr && element->IsShown()) {
            anyShown = true;
            break;
        }
    // One shown element is enough, but SetEnableUi(false) keeps the canvas off whatever is shown.
    shown->SetEnabled(anyShown && isUiEnabled);
}

}  // namespace Behaviour

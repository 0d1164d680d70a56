/*
 * Turns the frame's pointer input into handler calls on scene objects. Enabled systems share one
 * list in the order they were enabled, and only the front one works in Update, which replays
 * presses and releases through Press and Release and then calls Move while a press is still down.
 * Press picks its handlers from the topmost hit and its parents, and pointer_ remembers the press
 * and drag objects for later frames. A handler may disable or destroy the system, so notices carry
 * a local copy of the data and members are read again only after a check.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::UI {
namespace {

// Built on first use; that same call registers, once, a reset that empties the list. The pointers
// own nothing, so a system has to leave through Forget before it is gone.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    static const bool registered = StaticReset::Register([] { systems.clear(); });
    (void)registered;
    return systems;
}

// Does nothing for a system that is not listed, so OnDisable and the destructor may both call it.
void Forget(EventSystem* system) {
    auto& list = EnabledSystems();
    list.erase(std::remove(list.begin(), list.end(), system), list.end());
}

// The canvases above an object: the nearest, the one whose sorting order
// applies, the root; none when an object has no canvas or one is disabled.
struct CanvasChain {
    // Each canvas passed on the way up replaces this one until a canvas overrides sorting; with no
    // override it ends as the root.
    const Canvas* sorting = nullptr;
    const Canvas* root = nullptr;
};

// With canvases A (plain), B (overriding) and C (plain) from the inside out, sorting ends as B and
// root as C. A disabled canvas gives false with the chain perhaps half filled, so read it only
// after true.
bool FindCanvases(const GameObject& object, CanvasChain& chain) {
    bool sortingFound = false;
    for (const GameObject* go = &object; go != nullptr; go = go->Parent()) {
        const Canvas* canvas = go->GetComponent<Canvas>();
        if (canvas == nullptr) continue;
        if (!canvas->enabled()) return false;
        if (!sortingFound) {
            chain.sorting = canvas;
            sortingFound = canvas->overrideSorting;
        }
        chain.root = canvas;
    }
    return chain.root != nullptr;
}

bool BlockedByGroups(const GameObject& object) {
    for (const GameObject* go = &object; go != nullptr; go = go->Parent()) {
        // A flag rather than an immediate return, so that another group on the same object can
        // still block.
        bool stop = false;
        for (const auto& component : go->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            if (!group->blocksRaycasts) return true;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return false;
    }
    return false;
}

// A disabled handler does not count, so the search in GetEventHandler goes on to the parent.
template <class Handler>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.Components())
        if (dynamic_cast<const Handler*>(c.get()) != nullptr && IsActiveAndEnabled(*c)) return true;
    return false;
}

// The first object from `go` up through its parents that takes the notice.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (; go != nullptr; go = go->Parent())
        if (HasHandler<Handler>(*go)) return go;
    return nullptr;
}

// Sends the notice to every component of `go` that takes it; a component
// destroyed or switched off by an earlier one is skipped.
template <class Handler, class Call>
void Execute(GameObject* go, Call&& call) {
    // Null is normal here: callers pass references that may be unset or whose object is gone.
    if (go == nullptr) return;
    // Collected before the first call, since a handler may add or remove components while the list
    // is walked. One added meanwhile does not get this notice.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go->Components())
        if (dynamic_cast<Handler*>(c.get()) != nullptr && IsActiveAndEnabled(*c)) receivers.emplace_back(c.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        if (c == nullptr || !IsActiveAndEnabled(*c)) continue;
        Log::Guarded("UI pointer handler", [&] { call(*dynamic_cast<Handler*>(c)); });
    }
}

}  // namespace

EventSystem::~EventSystem() { Forget(this); }

EventSystem* EventSystem::current() {
    const auto& list = EnabledSystems();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
    // Keeps the system listed at most once; enabling it again puts it behind the others.
    Forget(this);
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    Forget(this);
    // pressed_ stays set so that Update can take the press up again later. Press also reads this
    // flag to learn that a handler switched the system off.
    pointer_.eligibleForClick = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    int order = 0;
    detail::VisitLoadedObjects([&](GameObject& go) {
        // Counted before any test, so skipped objects leave gaps: only the order of depths means
        // something, not their distance.
        int depth = order++;
        if (!go.activeInHierarchy()) return false;
        Graphic* graphic = go.GetComponent<Graphic>();
        if (graphic == nullptr || !graphic->enabled() || !graphic->raycastTarget) return false;
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) return false;
        CanvasChain chain;
        // FindCanvases has to be asked first, since chain.root may be null when it fails.
        if (!FindCanvases(go, chain) || chain.root->renderMode != RenderMode::ScreenSpaceOverlay || BlockedByGroups(go))
            return false;
        glm::vec3 local =
            rect->InverseTransformPoint(RectTransformUtility::ScreenPointToWorldPoint(*chain.root, eventData.position));
        if (!rect->rect().Contains(glm::vec2(local))) return false;
        results.push_back({&go, graphic, chain.sorting->sortingOrder, depth, eventData.position});
        return false;
    });
    // Sorting order 1 at depth 2 comes before order 0 at depth 9, which comes before order 0 at
    // depth 4.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

GameObject* EventSystem::TopmostHit(glm::vec2 position) {
    PointerEventData probe;
    probe.position = position;
    RaycastAll(probe, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
}

void EventSystem::Update() {
    if (current() != this) return;
    // stillOn tests this reference first, so no member is touched once a handler has destroyed the
    // system.
    const Ref<EventSystem> self(this);
    auto stillOn = [&] { return self && isActiveAndEnabled() && current() == this; };
    const glm::vec2 position(Input::mousePosition());
    int presses = Input::pressCount();
    int releases = Input::releaseCount();
    // A release first ends the press of an earlier frame. With one release and one press in the
    // frame, the old press ends here and the loop starts a new one that stays down.
    if (pressed_ && releases > 0) {
        Release(position);
        --releases;
    } else if (pressed_ && presses == 0 && !Input::GetMouseButton(0)) {
        Release(position);  // released while the system was off
    }
    // Two presses and one release give down, up, down. A handler that switches the system off
    // drops the remaining counts.
    while (stillOn() && presses > 0) {
        Press(position);
        --presses;
        if (stillOn() && releases > 0) {
            Release(position);
            --releases;
        }
    }
    // Right after a Press the position is unchanged, so Move returns early.
    if (stillOn() && pressed_) Move(position);
}

// Press and Move send their notices on a copy of the pointer's data and
// keep what the handlers changed only while the system exists, so that a
// handler may destroy the system.
void EventSystem::Press(glm::vec2 position) {
    const Ref<EventSystem> self(this);
    PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    // Set before any handler runs, so that OnDisable called from one clears the click of this
    // press and not of the last.
    pointer_ = data;
    pressed_ = true;
    const Ref<GameObject> hit(TopmostHit(position));
    data.pointerCurrentRaycast = hit;

    const Ref<GameObject> press(GetEventHandler<IPointerDownHandler>(hit.Get()));
    Execute<IPointerDownHandler>(press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A down handler inside a clickable parent becomes the press itself; Release then finds the
    // parent as click handler, and no click is sent.
    data.pointerPress = press.IsSet() ? press : Ref<GameObject>(GetEventHandler<IPointerClickHandler>(hit.Get()));
    data.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // The reference is tested first because pressed_ and pointer_ go away with the system.
    if (self && pressed_) {
        data.eligibleForClick = data.eligibleForClick && pointer_.eligibleForClick;  // off meanwhile: no click
        pointer_ = data;
    }
}

void EventSystem::Move(glm::vec2 position) {
    const Ref<EventSystem> self(this);
    // Only the fields Move sets itself are written to pointer_ as well; a handler's change to this
    // copy reaches the later handlers of this call, not the next frame.
    PointerEventData data = pointer_;
    data.delta = position - data.position;
    data.position = position;
    pointer_.delta = data.delta;
    pointer_.position = position;
    // A resting pointer costs no raycast and sends no OnDrag.
    if (data.delta == glm::vec2(0.0f)) return;
    data.pointerCurrentRaycast = TopmostHit(position);
    pointer_.pointerCurrentRaycast = data.pointerCurrentRaycast;
    if (data.pointerDrag.Get() == nullptr) return;
    if (!data.dragging) {
        const glm::vec2 moved = position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Measured from the press position, so slow moves add up. With a threshold of 10, a move
        // of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and waits.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        data.dragging = true;
        pointer_.dragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    GameObject* press = data.pointerPress.Get();
    // Clearing the press here keeps Release from sending it a second OnPointerUp. An object that
    // is both press and drag target keeps its press until the release.
    if (press != nullptr && press != data.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        if (self) {
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
        }
    }
    // The move that begins a drag also gets here, so OnBeginDrag and the first OnDrag come in one
    // call.
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(glm::vec2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pressed_ = false;
    const Ref<EventSystem> self(this);
    const Ref<GameObject> hit(TopmostHit(position));
    pointer_.pointerCurrentRaycast = hit;
    // Copied before the fields are cleared, and cleared before any handler runs: from here on the
    // notices need only the copy.
    PointerEventData data = pointer_;
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    // Read before OnPointerUp, whose handlers could change the flag in data.
    const bool eligible = data.eligibleForClick;
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit.Get());
    GameObject* press = data.pointerPress.Get();
    // The null test matters: with no press and no click handler the two pointers would be equal.
    if (press != nullptr && press == click && eligible && self && isActiveAndEnabled())
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Needs nothing of the system, so a drag gets its end even when an earlier handler destroyed
    // it.
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace Engine::UI

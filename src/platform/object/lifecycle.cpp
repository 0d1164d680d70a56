/*
 * Drives objects and behaviours through waking, enabling, starting, disabling and destruction. A
 * change of state enters through Refresh, which recomputes the active flag down the tree and hands
 * each affected behaviour to RefreshComponent; that one registers frame callbacks and queues Start
 * for RunPendingStarts. Destruction marks the objects first, disables them, calls OnDestroy and
 * then frees them. Callbacks may re-enter these functions or destroy objects, so flags are set
 * before callbacks run, and walks go over lists of Refs.
 */
#include "platform/object/lifecycle.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/world.hpp"

namespace Engine {

bool Lifecycle::IsDestroying(const GameObject& object) { return object.destroying_; }

bool Lifecycle::InActivatedScene(const GameObject& object) {
    SceneData* scene = World::Get().FindScene(object.sceneHandle_);
    return scene != nullptr && scene->isActivated;
}

// Slides the remaining entries forward in order and renumbers their slots: [A, null, B] becomes
// [A, B] and B's slot goes from 2 to 1. During a walk this would shift entries under the walker's
// index.
void Lifecycle::Compact(FrameCallbackList which) {
    CallbackList& list = World::Get().Callbacks(which);
    if (!list.hasHoles || list.walking > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        Behaviour* b = list.items[i];
        if (b == nullptr) continue;
        list.items[out] = b;
        b->FrameSlot(which) = static_cast<int>(out);
        ++out;
    }
    list.items.resize(out);
    list.hasHoles = false;
}

void Lifecycle::RegisterCallbacks(Behaviour& b) {
    World& world = World::Get();
    std::uint8_t bits = b.GetComponentType().frameCallbacks;
    // A negative slot means not listed, so registering twice adds no second entry.
    for (FrameCallbackList which : kFrameCallbackLists)
        if ((bits & BitOf(which)) != 0 && b.FrameSlot(which) < 0) b.FrameSlot(which) = world.Callbacks(which).Add(&b);
}

void Lifecycle::UnregisterCallbacks(Behaviour& b) {
    World& world = World::Get();
    for (FrameCallbackList which : kFrameCallbackLists) {
        int& slot = b.FrameSlot(which);
        if (slot < 0) continue;
        CallbackList& list = world.Callbacks(which);
        auto index = static_cast<std::size_t>(slot);
        slot = -1;
        // The last one goes at once when no walk runs (an object switched
        // off and on again takes its place back without growing the list);
        // others leave a hole until the walk is over.
        if (list.walking == 0 && index + 1 == list.items.size()) {
            list.items.pop_back();
            continue;
        }
        // With five entries, slot 4 is popped above but slot 2 is emptied here, so the other slots
        // stay valid until Compact.
        list.items[index] = nullptr;
        list.hasHoles = true;
    }
}

namespace {

// Scratch lists of the walks below. A walk holds Refs to what it visits,
// because callbacks may destroy or move any of it; a callback may also start
// a walk of its own (an OnEnable that activates another object), so each
// nesting level has its own list. The lists keep their capacity, so steady
// activations and deactivations allocate nothing.
template <class T>
class ScratchLists {
public:
    // Leases must end in the reverse order of their making, because Give releases the deepest list
    // whichever lease calls it. Copying is barred since a second destructor would release one list
    // too many.
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : owner_(owner), list_(owner.Take()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { owner_.Give(); }
        std::vector<T>& list() { return list_; }

    private:
        ScratchLists& owner_;
        std::vector<T>& list_;
    };

private:
    std::vector<T>& Take() {
        if (depth_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<T>>());
        std::vector<T>& list = *lists_[depth_++];
        list.clear();
        return list;
    }
    // Clearing drops the Refs now, so they do not keep life records alive until the next use.
    void Give() { lists_[--depth_]->clear(); }

    // Each list sits behind its own pointer, so a leased reference stays valid when a deeper level
    // makes this vector grow.
    std::vector<std::unique_ptr<std::vector<T>>> lists_;
    std::size_t depth_ = 0;
};

ScratchLists<Ref<Behaviour>>& BehaviourLists() {
    static ScratchLists<Ref<Behaviour>> lists;
    return lists;
}

ScratchLists<Ref<GameObject>>& ChildLists() {
    static ScratchLists<Ref<GameObject>> lists;
    return lists;
}

void BehavioursOf(const GameObject& object, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : object.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

void ChildrenOf(const GameObject& object, std::vector<Ref<GameObject>>& out) {
    for (const auto& c : object.Children()) out.emplace_back(c.get());
}

}  // namespace

void Lifecycle::RefreshComponent(Behaviour& b) {
    GameObject& go = *b.gameObject();
    // A copy of the shared life record, which can still be asked after a callback has destroyed
    // the behaviour.
    auto life = b.Life();
    if (go.activeInHierarchy_ && !b.awoken_) {
        // Set before the call, so a refresh started inside Awake does not run Awake again.
        b.awoken_ = true;
        Log::Guarded("Awake", [&] { b.Awake(); });
        if (life->object == nullptr) return;
    }
    Component& asComponent = b;
    // Worked out after Awake, which may have switched the object or the behaviour off.
    bool shouldBeEnabled = go.activeInHierarchy_ && b.enabled_ && !asComponent.destroying_;
    if (shouldBeEnabled && !b.enabledCalled_) {
        // Changed before OnEnable runs, so a nested refresh that finds the behaviour switched off
        // takes the disable branch.
        b.enabledCalled_ = true;
        go.transform()->Notify(TransformChange::Activity);
        RegisterCallbacks(b);
        // Queued once: switching off and on again before Start has run adds no second entry.
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            World::Get().startQueue.emplace_back(&b);
        }
        Log::Guarded("OnEnable", [&] {
            b.OnEnableFramework();
            b.OnEnable();
        });
    } else if (!shouldBeEnabled && b.enabledCalled_) {
        b.enabledCalled_ = false;
        go.transform()->Notify(TransformChange::Activity);
        UnregisterCallbacks(b);
        b.StopAllRoutines();
        Log::Guarded("OnDisable", [&] { b.OnDisable(); });
    }
}

void Lifecycle::Refresh(GameObject& object) {
    // A root's scene is checked by RefreshTree itself.
    RefreshTree(object, object.parent_ == nullptr || object.parent_->activeInHierarchy_);
}

void Lifecycle::RefreshTree(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_ && !go.destroying_ && InActivatedScene(go);
    // An unchanged object leaves its children's result unchanged too, so the walk stops here.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    go.transform()->Notify(TransformChange::Activity);
    {
        // This lease ends before the children are visited, so the recursion reuses the same list
        // rather than taking one for each tree level.
        ScratchLists<Ref<Behaviour>>::Lease behaviours(BehaviourLists());
        BehavioursOf(go, behaviours.list());
        for (const Ref<Behaviour>& b : behaviours.list()) {
            // An earlier callback may have destroyed the behaviour. One added meanwhile is not in
            // the list; AfterComponentAdded handles it.
            if (Behaviour* p = b.Get(); p != nullptr && p->gameObject() == &go) RefreshComponent(*p);
        }
    }
    ScratchLists<Ref<GameObject>>::Lease children(ChildLists());
    ChildrenOf(go, children.list());
    for (const Ref<GameObject>& child : children.list()) {
        // The flag is read again rather than using now: if an OnEnable switched this object off,
        // its children must not wake. A child that has moved to another parent is skipped.
        if (GameObject* c = child.Get(); c != nullptr && c->parent_ == &go) RefreshTree(*c, go.activeInHierarchy_);
    }
}

void Lifecycle::RunPendingStarts() {
    World& world = World::Get();
    // A Start may queue further behaviours, which run in the next round. After 64 rounds the rest
    // stays queued for a later call, so endless spawning cannot hang here.
    for (int guard = 0; guard < 64 && !world.startQueue.empty(); ++guard) {
        // A start that runs the pending starts itself finds the kept
        // queue taken and walks a new one.
        std::vector<Ref<Behaviour>> queue = std::move(world.startingQueue);
        // Starts queued from now on go into the other vector, so the one being walked does not
        // change.
        queue.swap(world.startQueue);
        for (const Ref<Behaviour>& ref : queue) {
            Behaviour* b = ref.Get();
            if (b == nullptr) continue;
            // Cleared even when the behaviour is disabled and skipped, so that enabling it later
            // queues it again.
            b->startQueued_ = false;
            if (!b->enabledCalled_ || b->started_) continue;
            b->started_ = true;
            Log::Guarded("Start", [&] { b->Start(); });
        }
        queue.clear();
        world.startingQueue = std::move(queue);
    }
}

// The whole subtree is marked before callbacks run, so a refresh from one of them cannot activate
// any part of it again.
void Lifecycle::MarkDestroying(GameObject& go) {
    go.destroying_ = true;
    for (const auto& child : go.children_) MarkDestroying(*child);
}

void Lifecycle::CallOnDestroy(GameObject& go) {
    {
        ScratchLists<Ref<Behaviour>>::Lease behaviours(BehaviourLists());
        BehavioursOf(go, behaviours.list());
        for (const Ref<Behaviour>& b : behaviours.list()) {
            Behaviour* p = b.Get();
            // A behaviour that never woke gets no OnDestroy.
            if (p == nullptr || !p->awoken_) continue;
            Log::Guarded("OnDestroy", [&] { p->OnDestroy(); });
        }
    }
    ScratchLists<Ref<GameObject>>::Lease children(ChildLists());
    ChildrenOf(go, children.list());
    for (const Ref<GameObject>& child : children.list())
        if (GameObject* c = child.Get()) CallOnDestroy(*c);
}

// OnDisable runs through the whole subtree before the first OnDestroy. The Ref is checked after
// each stage in case a callback has already freed the object. Detaching first means the owner's
// list no longer holds the object while its destructor runs.
void Lifecycle::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) return;
    Ref<GameObject> self(&object);
    MarkDestroying(object);
    RefreshTree(object, false);  // OnDisable below the object
    if (!self) return;
    CallOnDestroy(object);
    if (!self) return;
    std::unique_ptr<GameObject> owned = Hierarchy::Detach(object);
    owned.reset();
}

void Lifecycle::DestroyComponentNow(Component& component) {
    // GameObject keeps a raw pointer to its Transform, which must last as long as the object.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("Destroying the Transform component is not allowed; destroy the game object instead");
        return;
    }
    if (component.destroying_) return;
    // Makes RefreshComponent treat the behaviour as disabled, and turns a repeated call from its
    // callbacks into a no-op.
    component.destroying_ = true;
    auto life = component.Life();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        RefreshComponent(*b);  // OnDisable when it was enabled
        if (life->object == nullptr) return;
        if (b->awoken_) Log::Guarded("OnDestroy", [&] { b->OnDestroy(); });
        if (life->object == nullptr) return;
    }
    GameObject& go = *component.gameObject();
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so its destructor does not run in the middle
        // of the erase.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        owned.reset();
        ++World::Get().hierarchyVersion;
        go.transform()->Notify(TransformChange::Components);
    }
}

bool Lifecycle::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*c);
    else
        return false;
    return true;
}

// With now at 2.0, entries for 1.5 and 2.0 are due and one for 3.0 waits; all makes every live
// entry due. The waiting list is stored before anything is destroyed, so requests made by
// OnDestroy are kept and looked at in the next round, up to 64 rounds.
void Lifecycle::ProcessPendingDestroy(double now, bool all) {
    World& world = World::Get();
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<World::PendingDestroy> due;
        std::vector<World::PendingDestroy> later;
        for (auto& entry : world.pendingDestroy) {
            if (!entry.object) continue;
            (all || entry.atTime <= now ? due : later).push_back(std::move(entry));
        }
        world.pendingDestroy = std::move(later);
        if (due.empty()) return;
        // Destroying one entry may free a later one, such as its child, so each is looked up
        // again.
        for (auto& entry : due)
            if (Object* object = entry.object.Get()) DestroyNow(*object);
    }
}

}  // namespace Engine

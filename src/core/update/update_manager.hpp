#pragma once
// UpdateManager: the one update loop. It receives the engine's per-frame,
// physics-step and after-frame callbacks and calls the registered objects in
// registration order. It also owns the game's pause: while any requester
// holds a lock, only independent objects keep their per-frame call, and the
// physics-step and after-frame calls stop; the first lock and the last
// unlock raise OnCanUpdateChange. CallInNextUpdate queues an action for the
// start of the next frame.
//
// Registration appends by walking the list; the registration test and the
// removal go through a map to the object's node in constant time. A walk
// holds the node it stands on, so an object may remove itself (or be
// removed) during its call; objects added during a walk are called in it.
// The per-frame walk allocates nothing.
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "core/update/custom_linked_list.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"

namespace Core {

class UpdateManager : public FyrnCommon::Singleton::Singleton<UpdateManager> {
public:
    static Engine::Event<bool>& OnCanUpdateChange();

    static void AddToUpdate(IUpdate* object);
    static void AddToUpdate(IFixedUpdate* object);
    static void AddToUpdate(ILateUpdate* object);
    static void RemoveFromUpdate(IUpdate* object);
    static void RemoveFromUpdate(IFixedUpdate* object);
    static void RemoveFromUpdate(ILateUpdate* object);
    static void CallInNextUpdate(std::function<void(float)> action);

    // A null id stands for the loop itself.
    void LockUpdate(const void* id);
    void UnlockUpdate(const void* id);
    void ForceUnlockUpdate();
    bool CanUpdate() const { return lockIds.empty(); }

    // Engine callbacks.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Read access for tests and tools.
    int UpdatesCount() const { return updates.Count; }
    int FixedUpdatesCount() const { return fixedUpdates.Count; }
    int LateUpdatesCount() const { return lateUpdates.Count; }
    int CallInNextUpdateFrameCount() const { return callInNextUpdateFrameCount; }

private:
    template <class T>
    static void Add(CustomLinkedList<T*>& list, std::unordered_map<T*, NodePtr<T*>>& map, T* object);
    template <class T>
    static void Remove(CustomLinkedList<T*>& list, std::unordered_map<T*, NodePtr<T*>>& map, T* object);

    CustomLinkedList<IUpdate*> updates;
    CustomLinkedList<IFixedUpdate*> fixedUpdates;
    CustomLinkedList<ILateUpdate*> lateUpdates;
    std::unordered_map<IUpdate*, NodePtr<IUpdate*>> updateCachedNodes;
    std::unordered_map<IFixedUpdate*, NodePtr<IFixedUpdate*>> fixedUpdateCachedNodes;
    std::unordered_map<ILateUpdate*, NodePtr<ILateUpdate*>> lateUpdateCachedNodes;
    std::vector<std::function<void(float)>> callInNextUpdateActions;
    int callInNextUpdateFrameCount = 0;
    std::unordered_set<const void*> lockIds;
};

}  // namespace Core

#include "core/update/update_manager.hpp"

#include <utility>

#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {

Engine::Event<bool>& UpdateManager::OnCanUpdateChange() {
    static Engine::Event<bool> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

template <class T>
void UpdateManager::Add(CustomLinkedList<T*>& list, std::unordered_map<T*, NodePtr<T*>>& map, T* object) {
    if (map.count(object) != 0) return;
    NodePtr<T*> node = CustomLinkedListNode<T*>::Make(object);
    map.emplace(object, node);
    list.AddLast(std::move(node));
}

template <class T>
void UpdateManager::Remove(CustomLinkedList<T*>& list, std::unordered_map<T*, NodePtr<T*>>& map, T* object) {
    auto it = map.find(object);
    if (it == map.end()) return;
    NodePtr<T*> node = std::move(it->second);
    map.erase(it);
    list.Remove(node);
}

void UpdateManager::AddToUpdate(IUpdate* object) {
    UpdateManager* self = Instance();
    Add(self->updates, self->updateCachedNodes, object);
}
void UpdateManager::AddToUpdate(IFixedUpdate* object) {
    UpdateManager* self = Instance();
    Add(self->fixedUpdates, self->fixedUpdateCachedNodes, object);
}
void UpdateManager::AddToUpdate(ILateUpdate* object) {
    UpdateManager* self = Instance();
    Add(self->lateUpdates, self->lateUpdateCachedNodes, object);
}
void UpdateManager::RemoveFromUpdate(IUpdate* object) {
    UpdateManager* self = Instance();
    Remove(self->updates, self->updateCachedNodes, object);
}
void UpdateManager::RemoveFromUpdate(IFixedUpdate* object) {
    UpdateManager* self = Instance();
    Remove(self->fixedUpdates, self->fixedUpdateCachedNodes, object);
}
void UpdateManager::RemoveFromUpdate(ILateUpdate* object) {
    UpdateManager* self = Instance();
    Remove(self->lateUpdates, self->lateUpdateCachedNodes, object);
}

void UpdateManager::CallInNextUpdate(std::function<void(float)> action) {
    UpdateManager* self = Instance();
    self->callInNextUpdateActions.push_back(std::move(action));
    self->callInNextUpdateFrameCount = Engine::Time::frameCount() + 1;
}

void UpdateManager::LockUpdate(const void* id) {
    if (id == nullptr) id = this;
    if (lockIds.count(id) != 0) return;
    bool wasFree = lockIds.empty();
    lockIds.insert(id);
    if (wasFree) OnCanUpdateChange().Raise(false);
}

void UpdateManager::UnlockUpdate(const void* id) {
    bool wasLocked = !lockIds.empty();
    lockIds.erase(id);
    if (wasLocked && lockIds.empty()) OnCanUpdateChange().Raise(true);
}

void UpdateManager::ForceUnlockUpdate() {
    bool wasLocked = !lockIds.empty();
    lockIds.clear();
    if (wasLocked) OnCanUpdateChange().Raise(true);
}

void UpdateManager::Update() {
    float deltaTime = Engine::Time::deltaTime();
    if (callInNextUpdateFrameCount != -1 && callInNextUpdateFrameCount == Engine::Time::frameCount()) {
        // Taken out of the queue first: an action may queue another.
        std::vector<std::function<void(float)>> actions = std::move(callInNextUpdateActions);
        callInNextUpdateActions.clear();
        for (auto& action : actions)
            if (action) action(deltaTime);
        callInNextUpdateFrameCount = -1;
    }
    NodePtr<IUpdate*> node = updates.First;
    while (node) {
        IUpdate* value = node->Value;
        if (value != nullptr && (CanUpdate() || value->IsIndependenceUpdate())) value->CustomUpdate(deltaTime);
        node = NodePtr<IUpdate*>(node->Next);
    }
}

void UpdateManager::FixedUpdate() {
    if (!CanUpdate()) return;
    float fixedDeltaTime = Engine::Time::fixedDeltaTime();
    NodePtr<IFixedUpdate*> node = fixedUpdates.First;
    while (node) {
        if (IFixedUpdate* value = node->Value) value->CustomFixedUpdate(fixedDeltaTime);
        node = NodePtr<IFixedUpdate*>(node->Next);
    }
}

void UpdateManager::LateUpdate() {
    if (!CanUpdate()) return;
    float deltaTime = Engine::Time::deltaTime();
    NodePtr<ILateUpdate*> node = lateUpdates.First;
    while (node) {
        if (ILateUpdate* value = node->Value) value->CustomLateUpdate(deltaTime);
        node = NodePtr<ILateUpdate*>(node->Next);
    }
}

}  // namespace Core

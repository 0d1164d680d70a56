/*
 * Moves ownership of objects between detached pointers, scene roots and child lists, keeping
 * parent links and scene handles in step. Attaching first stores the object, then updates its
 * links and transform, and ends with Lifecycle::Refresh, which reads those links and may run
 * callbacks. Detach undoes the ownership and the parent link but runs no callbacks.
 */
#include "platform/object/hierarchy.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/world.hpp"
#include "platform/scene/scene.hpp"

namespace Engine {

// The parent is asked first because a child carries its scene's handle too, yet is not among the
// roots.
std::vector<std::unique_ptr<GameObject>>* Hierarchy::OwnerList(GameObject& object) {
    if (object.parent_ != nullptr) return &object.parent_->children_;
    if (SceneData* scene = World::Get().FindScene(object.sceneHandle_)) return &scene->roots;
    return nullptr;
}

void Hierarchy::SetSceneRecursive(GameObject& object, int sceneHandle) {
    object.sceneHandle_ = sceneHandle;
    for (auto& child : object.children_) SetSceneRecursive(*child, sceneHandle);
}

GameObject* Hierarchy::AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle) {
    ++World::Get().hierarchyVersion;
    SceneData* scene = World::Get().FindScene(sceneHandle);
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    // The object is still owned by the parameter here, so returning destroys it with its children.
    if (scene == nullptr) {
        Log::Error("AttachRoot: no such scene; the object is dropped");
        return nullptr;
    }
    scene->roots.push_back(std::move(object));
    SetSceneRecursive(*raw, sceneHandle);
    raw->transform()->ParentChanged();
    Lifecycle::Refresh(*raw);
    return raw;
}

GameObject* Hierarchy::AttachToActiveScene(std::unique_ptr<GameObject> object) {
    Scene active = SceneManager::GetActiveScene();
    if (!active.IsValid()) active = SceneManager::CreateScene("Scene");
    return AttachRoot(std::move(object), active.handle());
}

GameObject* Hierarchy::AttachChild(std::unique_ptr<GameObject> object, GameObject& parent, int index) {
    ++World::Get().hierarchyVersion;
    GameObject* raw = object.get();
    raw->parent_ = &parent;
    auto& list = parent.children_;
    // With three children, index 1 inserts before the second, while -1 or 7 becomes 3 and appends.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(object));
    SetSceneRecursive(*raw, parent.sceneHandle_);
    raw->transform()->ParentChanged();
    parent.transform()->Notify(TransformChange::Children);
    Lifecycle::Refresh(*raw);
    return raw;
}

void Hierarchy::ReserveChildren(GameObject& parent, std::size_t count) { parent.children_.reserve(count); }

// The scene handle and active state stay as they were, so attaching to an equally active place
// runs no OnDisable or OnEnable. The result is null when no list holds the object; otherwise
// dropping it destroys the object.
std::unique_ptr<GameObject> Hierarchy::Detach(GameObject& object) {
    ++World::Get().hierarchyVersion;
    std::unique_ptr<GameObject> owned;
    if (auto* list = OwnerList(object)) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    GameObject* parent = object.parent_;
    object.parent_ = nullptr;
    object.transform()->ParentChanged();
    if (parent != nullptr) parent->transform()->Notify(TransformChange::Children);
    return owned;
}

}  // namespace Engine

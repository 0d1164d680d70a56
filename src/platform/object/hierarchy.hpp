#pragma once
// Engine-internal: Hierarchy, attaching and detaching objects to scenes and
// parents over the world's state (world.hpp). Attaching runs no lifecycle;
// Lifecycle (lifecycle.hpp) does that.
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

struct Hierarchy {
    // Places a detached object at the root of a scene; it gets the lifecycle
    // when the scene is activated.
    static GameObject* AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle);
    // AttachRoot in the active scene; an empty "Scene" is made when none is.
    static GameObject* AttachToActiveScene(std::unique_ptr<GameObject> object);
    static GameObject* AttachChild(std::unique_ptr<GameObject> object, GameObject& parent, int index = -1);
    // Takes the object out of its parent or scene; no lifecycle runs.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    // The list that owns the object: its parent's children or its scene's roots.
    static std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject& object);
    static void SetSceneRecursive(GameObject& object, int sceneHandle);
    // Room for `count` children of `parent`, so that attaching that many
    // allocates nothing (a pool's object, which its parked copies join).
    static void ReserveChildren(GameObject& parent, std::size_t count);
};

}  // namespace Engine

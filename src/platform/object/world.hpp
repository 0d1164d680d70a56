#pragma once
// Engine-internal: the state behind objects and scenes (the loaded scenes and
// their root objects, the frame-callback lists, the start queue and pending
// destruction), and the hierarchy and lifecycle operations over it. Game code
// uses the public headers (game_object.hpp, scene.hpp, object_api.hpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/game_object.hpp"

namespace Engine {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;     // listed among the loaded scenes
    bool isActivated = false;  // its objects get the lifecycle
    bool isDontDestroyOnLoad = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// A list of behaviours for one frame callback. Removal leaves a hole, so a
// walk in progress is never disturbed; holes are closed after the walk.
struct CallbackList {
    std::vector<Behaviour*> items;
    int walking = 0;
    bool hasHoles = false;

    int Add(Behaviour* b) {
        items.push_back(b);
        return static_cast<int>(items.size()) - 1;
    }
};

struct World {
    std::vector<std::unique_ptr<SceneData>> scenes;  // in load order
    int nextSceneHandle = 1;
    int activeScene = 0;
    int dontDestroyScene = 0;
    CallbackList callbacks[3];  // update, fixed update, late update
    std::vector<Ref<Behaviour>> startQueue;
    struct PendingDestroy {
        Ref<Object> object;
        double atTime;  // scaled game time at which it goes
    };
    std::vector<PendingDestroy> pendingDestroy;
    // Grows whenever an object is attached to or detached from a parent or a
    // scene, so systems that cache parent relations (physics: a collider's
    // rigidbody) can tell when to look again.
    std::uint64_t hierarchyVersion = 0;

    static World& Get();
    static void Reset();  // destroys everything: every scene and object

    SceneData* FindScene(int handle);
    SceneData& DontDestroyOnLoadScene();
};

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
};

struct Lifecycle {
    // Recomputes active-in-hierarchy below the object and runs Awake,
    // OnEnable and OnDisable for what changed.
    static void Refresh(GameObject& object);
    static void RefreshComponent(Behaviour& behaviour);
    // Runs queued Starts of behaviours that are active and enabled.
    static void RunPendingStarts();
    // Destruction at once: OnDisable, OnDestroy, then the memory goes.
    static void DestroyGameObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
    // The one of the two that fits; false when the object is neither a game
    // object nor a component.
    static bool DestroyNow(Object& object);
    static void ProcessPendingDestroy(double now, bool all = false);
    static bool InActivatedScene(const GameObject& object);
    // Whether the object is being destroyed (alone or with an ancestor):
    // its OnDisable and OnDestroy may be running, and it goes at the end of
    // the destruction.
    static bool IsDestroying(const GameObject& object) { return object.destroying_; }
    // Closes the holes of a callback list once no walk is running.
    static void Compact(int listIndex);

private:
    static void RefreshTree(GameObject& object, bool parentActive);
    static void MarkDestroying(GameObject& object);
    static void CallOnDestroy(GameObject& object);
    static void RegisterCallbacks(Behaviour& behaviour);
    static void UnregisterCallbacks(Behaviour& behaviour);
};

}  // namespace Engine

#pragma once
// Engine-internal: the state behind objects and scenes (the loaded scenes and
// their root objects, the frame-callback lists, the start queue and pending
// destruction). The operations over it are Hierarchy (hierarchy.hpp) and
// Lifecycle (lifecycle.hpp). Game code uses the public headers
// (game_object.hpp, scene.hpp, object_api.hpp).
#include <array>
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
    std::array<CallbackList, kFrameCallbackListCount> callbacks;
    CallbackList& Callbacks(FrameCallbackList list) { return callbacks[IndexOf(list)]; }
    std::vector<Ref<Behaviour>> startQueue;
    // The queue a run of the pending starts walks, kept with its room
    // between runs so that a frame with a start grows no list.
    std::vector<Ref<Behaviour>> startingQueue;
    struct PendingDestroy {
        Ref<Object> object;
        double atTime;  // scaled game time at which it goes
    };
    std::vector<PendingDestroy> pendingDestroy;
    // Grows whenever an object is attached to or detached from a parent or a
    // scene, and whenever a component is added to or removed from an object,
    // so systems that cache parent relations or components (physics: a
    // collider's rigidbody; the window's list of renderers) can tell when to
    // look again.
    std::uint64_t hierarchyVersion = 0;
    // Grows whenever an object moves to another parent (Transform::SetParent),
    // the one change after which an object that stays in the world has other
    // ancestors. Objects made or destroyed and components added or removed
    // grow only hierarchyVersion.
    std::uint64_t reparentVersion = 0;
    // Grows whenever an object's layer changes, so systems that keep layers
    // at hand (physics: the query filters) can tell when to read them again.
    std::uint64_t layerVersion = 0;

    static World& Get();
    static void Reset();  // destroys everything: every scene and object

    SceneData* FindScene(int handle);
    SceneData& DontDestroyOnLoadScene();
};

}  // namespace Engine

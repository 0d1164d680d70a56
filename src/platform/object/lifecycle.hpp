#pragma once
// Engine-internal: Lifecycle, the engine's callbacks of objects and
// behaviours over the world's state (world.hpp): Awake, OnEnable, Start,
// OnDisable, OnDestroy, the frame-callback lists and the destruction of
// objects.
#include "platform/object/component.hpp"

namespace Engine {

class Behaviour;
class GameObject;
class Object;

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
    static bool IsDestroying(const GameObject& object);
    // Closes the holes of a callback list once no walk is running.
    static void Compact(FrameCallbackList list);

private:
    static void RefreshTree(GameObject& object, bool parentActive);
    static void MarkDestroying(GameObject& object);
    static void CallOnDestroy(GameObject& object);
    static void RegisterCallbacks(Behaviour& behaviour);
    static void UnregisterCallbacks(Behaviour& behaviour);
};

}  // namespace Engine

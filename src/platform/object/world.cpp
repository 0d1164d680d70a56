/*
 * Keeps the single World, finds its scenes by handle and empties it again. Handles count up from
 * 1, so 0 can stand for no scene.
 */
#include "platform/object/world.hpp"

#include "platform/object/lifecycle.hpp"

namespace Engine {

World& World::Get() {
    static World world;
    return world;
}

SceneData* World::FindScene(int handle) {
    if (handle == 0) return nullptr;
    for (auto& scene : scenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

SceneData& World::DontDestroyOnLoadScene() {
    if (SceneData* scene = FindScene(dontDestroyScene)) return *scene;
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle++;
    scene->name = "DontDestroyOnLoad";
    scene->buildIndex = -1;
    scene->isLoaded = true;
    scene->isActivated = true;
    scene->isDontDestroyOnLoad = true;
    dontDestroyScene = scene->handle;
    // Growing the list moves only the owning pointers, so references to a SceneData stay valid.
    scenes.push_back(std::move(scene));
    return *scenes.back();
}

void World::Reset() {
    World& world = Get();
    // Destroy every object of every scene with its callbacks, newest scene first.
    while (!world.scenes.empty()) {
        SceneData& scene = *world.scenes.back();
        while (!scene.roots.empty()) Lifecycle::DestroyGameObjectNow(*scene.roots.back());
        world.scenes.pop_back();
    }
    // Reset only after the destruction above, so that whatever its callbacks queued goes too. The
    // three version counters keep their values, so a cache comparing them does not meet an old
    // number again.
    world.nextSceneHandle = 1;
    world.activeScene = 0;
    world.dontDestroyScene = 0;
    for (auto& list : world.callbacks) list = CallbackList{};
    world.startQueue.clear();
    world.startingQueue.clear();
    world.pendingDestroy.clear();
}

}  // namespace Engine

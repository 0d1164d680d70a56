/*
 * Keeps the scene list in the World and moves scenes through loading, activation and unloading. A
 * scene is passed around as an integer handle and looked up again at each use, so code holding one
 * can outlive the scene. A load builds the detached roots first, then registers a scene, attaches
 * the roots and activates it, which is when lifecycle calls and events run. The build list and the
 * events are shared state in one static object; everything else lives in the World.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"

namespace Engine {
namespace {

struct SceneState {
    std::vector<std::string> buildScenes;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    // Carries the previous scene first, then the new one.
    Event<Scene, Scene> activeChanged;
};

SceneState& SceneEvents() {
    static SceneState s;
    return s;
}

// A snapshot in registration order, leaving out the DontDestroyOnLoad scene and scenes not marked
// loaded. The pointers belong to the World and die with their scene.
std::vector<SceneData*> LoadedScenes() {
    std::vector<SceneData*> out;
    for (auto& s : World::Get().scenes)
        if (s->isLoaded && !s->isDontDestroyOnLoad) out.push_back(s.get());
    return out;
}

// The new handle is stored before the event goes out, so handlers already see it as active. Handle
// 0 stands for no active scene. Setting the same handle again raises nothing.
void SetActive(int handle) {
    World& world = World::Get();
    if (world.activeScene == handle) return;
    Scene previous(world.activeScene);
    world.activeScene = handle;
    SceneEvents().activeChanged.Raise(previous, Scene(handle));
}

}  // namespace

// ---------------------------------------------------------------- Scene

SceneData* Scene::Data() const { return World::Get().FindScene(handle_); }
// Nothing is cached: once the scene is erased from the World, this turns false and the getters
// below fall back to an empty text, -1, false or 0.
bool Scene::IsValid() const { return Data() != nullptr; }
std::string Scene::name() const {
    SceneData* d = Data();
    return d != nullptr ? d->name : std::string();
}
std::string Scene::path() const {
    SceneData* d = Data();
    return d != nullptr ? d->path : std::string();
}
int Scene::buildIndex() const {
    SceneData* d = Data();
    return d != nullptr ? d->buildIndex : -1;
}
bool Scene::isLoaded() const {
    SceneData* d = Data();
    return d != nullptr && d->isLoaded;
}
int Scene::rootCount() const {
    SceneData* d = Data();
    return d != nullptr ? static_cast<int>(d->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* d = Data())
        for (auto& r : d->roots) out.push_back(r.get());
    return out;
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::SetBuildScenes(std::vector<std::string> names) { SceneEvents().buildScenes = std::move(names); }
const std::vector<std::string>& SceneManager::BuildScenes() { return SceneEvents().buildScenes; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneEvents().buildScenes.size()); }
// With duplicate names the first position wins, so a later duplicate can be loaded only by its
// index.
int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = SceneEvents().buildScenes;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes().size()); }

// The index counts loaded scenes, not places in the build list.
Scene SceneManager::GetSceneAt(int index) {
    auto scenes = LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetActiveScene() {
    Scene s(World::Get().activeScene);
    return s.IsValid() ? s : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* d = World::Get().FindScene(scene.handle());
    if (d == nullptr || !d->isLoaded || d->isDontDestroyOnLoad) return false;
    SetActive(d->handle);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (SceneData* s : LoadedScenes())
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneData* s : LoadedScenes())
        if (s->buildIndex == buildIndex) return Scene(s->handle);
    return Scene();
}

// The scene is usable at once, without Activate: no sceneLoaded event is raised. It becomes active
// only when no valid scene is.
Scene SceneManager::CreateScene(const std::string& name) {
    int handle = BeginLoad(name, -1, "");
    SceneData* d = World::Get().FindScene(handle);
    d->isLoaded = true;
    d->isActivated = true;
    if (World::Get().activeScene == 0 || !GetActiveScene().IsValid()) SetActive(handle);
    return Scene(handle);
}

// Only registers an empty scene under a fresh handle. The caller must still attach roots and mark
// it loaded, since lookups by name or index skip it until then.
int SceneManager::BeginLoad(const std::string& name, int buildIndex, const std::string& path) {
    World& world = World::Get();
    auto data = std::make_unique<SceneData>();
    data->handle = world.nextSceneHandle++;
    data->name = name;
    data->buildIndex = buildIndex;
    data->path = path;
    world.scenes.push_back(std::move(data));
    return world.scenes.back()->handle;
}

void SceneManager::Activate(int handle, LoadSceneMode mode) {
    World& world = World::Get();
    SceneData* d = world.FindScene(handle);
    if (d == nullptr) return;
    if (mode == LoadSceneMode::Single) {
        // The old scenes go while the new one is not yet marked loaded, so the active scene can
        // pass through several values. With A active and B also loaded, loading C raises A to B, B
        // to none, then none to C.
        for (SceneData* other : LoadedScenes())
            if (other->handle != handle) UnloadScene(Scene(other->handle));
    }
    // Unloading runs OnDestroy and event handlers, which may have removed this scene too, so the
    // earlier pointer can't be reused.
    d = world.FindScene(handle);
    if (d == nullptr) return;
    d->isLoaded = true;
    d->isActivated = true;
    if (mode == LoadSceneMode::Single || !GetActiveScene().IsValid()) SetActive(handle);
    // Awake and OnEnable for every active object, root by root.
    std::vector<Ref<GameObject>> roots;
    // Awake may add or destroy roots, which would disturb a walk over the scene's own list. A root
    // destroyed meanwhile yields null and is skipped.
    for (auto& r : d->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) Lifecycle::Refresh(*go);
    SceneEvents().loaded.Raise(Scene(handle), mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& list = SceneEvents().buildScenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("LoadScene: build index " + std::to_string(buildIndex) + " is not in the build list");
        return Scene();
    }
    // The content is fully built before any scene is touched, so a ContentError leaves the current
    // scenes as they were.
    return ActivateBuilt(buildIndex, Resources::BuildScene(list[static_cast<std::size_t>(buildIndex)]), mode);
}

// The index must be within the build list, or at() throws. For "Boot" at index 0 the scene's path
// becomes "scenes/Boot.json".
Scene SceneManager::ActivateBuilt(int buildIndex, std::vector<std::unique_ptr<GameObject>> roots, LoadSceneMode mode) {
    const std::string name = SceneEvents().buildScenes.at(static_cast<std::size_t>(buildIndex));
    int handle = BeginLoad(name, buildIndex, "scenes/" + name + ".json");
    // Every root is attached before activation, so the first Awake already finds the whole scene
    // in place.
    for (auto& r : roots) {
        GameObject* raw = r.get();
        World::Get().FindScene(handle)->roots.push_back(std::move(r));
        Hierarchy::SetSceneRecursive(*raw, handle);
    }
    Activate(handle, mode);
    return Scene(handle);
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("LoadScene: the scene " + Log::Printable(name) + " is not in the build list");
        return Scene();
    }
    return LoadScene(index, mode);
}

void SceneManager::UnloadScene(Scene scene) {
    World& world = World::Get();
    SceneData* d = world.FindScene(scene.handle());
    if (d == nullptr || d->isDontDestroyOnLoad) return;
    int handle = d->handle;
    // The objects go newest root first; OnDestroy may touch the scene.
    while (true) {
        // Looked up on each pass because OnDestroy may itself unload this scene.
        d = world.FindScene(handle);
        if (d == nullptr || d->roots.empty()) break;
        Lifecycle::DestroyGameObjectNow(*d->roots.back());
    }
    auto& scenes = world.scenes;
    std::erase_if(scenes, [handle](const auto& s) { return s->handle == handle; });
    // Runs after the erase, so the fallback can't pick the scene just removed. With scenes 1, 2
    // and 3 loaded in that order and 3 active, unloading 3 activates 1.
    if (world.activeScene == handle) {
        auto loaded = LoadedScenes();
        SetActive(loaded.empty() ? 0 : loaded.front()->handle);
    }
    // The scene is already gone here: handlers can compare the handle, but name() is empty.
    SceneEvents().unloaded.Raise(Scene(handle));
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (object == nullptr) return;
    if (object->Parent() != nullptr) {
        Log::Error("MoveGameObjectToScene: only root objects can be moved to another scene");
        return;
    }
    SceneData* d = World::Get().FindScene(scene.handle());
    if (d == nullptr) {
        Log::Error("MoveGameObjectToScene: the scene is not loaded");
        return;
    }
    if (object->SceneHandle() == d->handle) return;
    // The target was checked first, so a failed lookup leaves the object where it was. Ownership
    // passes through this pointer to the new scene.
    std::unique_ptr<GameObject> owned = Hierarchy::Detach(*object);
    if (!owned) return;
    Hierarchy::AttachRoot(std::move(owned), d->handle);
}

// Takes a game object or a component and moves its whole hierarchy from the root, as only roots
// can change scene. The target scene survives Single loads because LoadedScenes omits it and
// UnloadScene refuses it.
void SceneManager::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (go == nullptr) return;
    while (go->Parent() != nullptr) go = go->Parent();
    if (go->SceneHandle() == 0) {
        Log::Error("DontDestroyOnLoad: the object is not in a scene");
        return;
    }
    MoveGameObjectToScene(go, Scene(World::Get().DontDestroyOnLoadScene().handle));
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return SceneEvents().loaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return SceneEvents().unloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return SceneEvents().activeChanged; }

// Drops handlers and the build list but leaves the World's scenes alone.
void SceneManager::Reset() {
    SceneState& s = SceneEvents();
    s.loaded.Clear();
    s.unloaded.Clear();
    s.activeChanged.Clear();
    s.buildScenes.clear();
}

}  // namespace Engine

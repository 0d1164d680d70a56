#pragma once
// Scenes: by build index (the build list comes from content/scenes/build.json)
// and by name, the list of loaded scenes, the active scene, and objects kept
// across scene loads.
//
// Loading is two steps, so that it can be spread over frames: the scene's
// objects are built from its content file without any lifecycle, then the
// scene is activated, which gives every active object its Awake and
// OnEnable, and sceneLoaded is raised.
//
// LoadScene does both at once. LoadSceneAsync and UnloadSceneAsync queue an
// operation (async_operation.hpp); the queue runs at the end of every
// frame (after the frame's destructions), one operation at a time in the
// order asked. A load builds up to ObjectsLoadedPerFrame objects (then
// fields of as many components) per frame, so it takes frames and its
// progress is the share built; in the frame it is built it activates the
// scene (a single load first unloads every other loaded scene; objects kept
// across loads stay) and completes. An unload destroys its scene's objects
// in one frame; a scene that is already gone when its turn comes is simply
// done. The activated scene's objects get their Start at the next frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"

namespace Engine {

class AsyncOperation;
class GameObject;
class Object;
struct SceneData;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A handle to a scene, as the engine's scene value: it reads as invalid once
// the scene is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    int handle() const { return handle_; }
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    SceneData* Data() const;
    int handle_ = 0;
};

class SceneManager {
public:
    // The build list: scene names by build index.
    static void SetBuildScenes(std::vector<std::string> names);
    static const std::vector<std::string>& BuildScenes();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);

    static int sceneCount();  // loaded scenes, without the kept-objects scene
    static Scene GetSceneAt(int index);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);

    // An empty scene, loaded and activated.
    static Scene CreateScene(const std::string& name);
    // Builds the scene from content and activates it. Single mode first
    // unloads every loaded scene. Throws ContentError when the file is bad.
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects (OnDisable, OnDestroy) and forgets it.
    static void UnloadScene(Scene scene);

    // The queued forms (above). A build index outside the build list, a scene
    // file that is missing or does not parse, or an invalid scene to unload
    // gives an operation that has failed at once (one error logged) and ends
    // at its turn. Never null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // Objects (and then entries of component fields) a queued load builds
    // per frame; at least 1. 16 unless set.
    static void SetObjectsLoadedPerFrame(int count);
    static int ObjectsLoadedPerFrame();
    // Queued operations not yet done.
    static int PendingOperationsCount();

    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    // Moves the root of the object's hierarchy to the kept-objects scene.
    static void DontDestroyOnLoad(Object* object);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

    // Engine use: the two steps of a load, and the scene of the build list
    // entry made of built roots and activated.
    static int BeginLoad(const std::string& name, int buildIndex, const std::string& path);
    static void Activate(int handle, LoadSceneMode mode);
    static Scene ActivateBuilt(int buildIndex, std::vector<std::unique_ptr<GameObject>> roots, LoadSceneMode mode);

    static void Reset();
};

}  // namespace Engine

#pragma once
// Scenes: by build index (the build list comes from content/scenes/build.json)
// and by name, the list of loaded scenes, the active scene, and objects kept
// across scene loads.
//
// Loading is two steps, so that it can be spread over frames: the scene's
// objects are built from its content file without any lifecycle, then the
// scene is activated, which gives every active object its Awake and
// OnEnable, and sceneLoaded is raised.
#include <string>
#include <vector>

#include "platform/events/event.hpp"

namespace Engine {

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

    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    // Moves the root of the object's hierarchy to the kept-objects scene.
    static void DontDestroyOnLoad(Object* object);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();

    // Engine use: the two steps of a load.
    static int BeginLoad(const std::string& name, int buildIndex, const std::string& path);
    static void Activate(int handle, LoadSceneMode mode);

    static void Reset();
};

}  // namespace Engine

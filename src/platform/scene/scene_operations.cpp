// The queue of scene loads and unloads that run over frames.
#include <algorithm>
#include <deque>

#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/scene/scene.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// Runs scene loads and unloads from one queue that an end-of-frame hook works through, front entry
// first. A request makes a queued entry and hands its shared operation back at once; a bad request
// is queued too, already marked as failed, so it still ends in order. At each frame end Step lets
// Advance build a share of the front load or do a whole unload, and finishes the operation once
// Advance reports it ended. The queue, the amount per frame and the hook id share one state object
// that a static reset returns to its defaults.
constexpr int kDefaultObjectsPerFrame = 16;

struct QueuedOperation {
    std::shared_ptr<AsyncOperation> operation;
    // A load: its build (none when it failed at once), its index and mode.
    std::unique_ptr<SceneBuild> build;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    // An unload: its scene.
    bool isUnload = false;
    Scene scene;
};

struct OperationsState {
    std::deque<QueuedOperation> queue;
    int objectsPerFrame = kDefaultObjectsPerFrame;
    int hookId = 0;
};

void Step();

// The reset also sets hookId back to 0, so the next Enqueue installs a fresh hook.
OperationsState& State() {
    static OperationsState state;
    // The frame driver drops its hooks on its own reset.
    static const bool registered = StaticReset::Register([] { state = OperationsState{}; });
    (void)registered;
    return state;
}

std::shared_ptr<AsyncOperation> Enqueue(QueuedOperation queued) {
    OperationsState& s = State();
    if (s.hookId == 0) s.hookId = FrameDriver::AddHook(FrameHook::EndOfFrame, 0, [] { Step(); });
    std::shared_ptr<AsyncOperation> operation = queued.operation;
    s.queue.push_back(std::move(queued));
    return operation;
}

// Logs at once but leaves finishing to Step. The build is gone afterwards, so Advance has to test
// failed() before it touches the build.
void Fail(QueuedOperation& queued, const std::string& error) {
    Log::Error(error);
    queued.operation->SetError(error);
    queued.build.reset();
}

// Moves the first operation on; true when it has ended.
bool Advance(QueuedOperation& queued) {
    AsyncOperation& operation = *queued.operation;
    if (operation.failed()) return true;
    if (queued.isUnload) {
        // An earlier operation, such as a single load, may have removed the scene since the
        // request; that ends normally, without an error.
        if (queued.scene.IsValid()) SceneManager::UnloadScene(queued.scene);
        return true;
    }
    try {
        queued.build->Step(State().objectsPerFrame);
    } catch (const ContentError& e) {
        Fail(queued, std::string("LoadSceneAsync: ") + e.what());
        return true;
    }
    operation.SetProgress(queued.build->Progress());
    if (!queued.build->Done()) return false;
    std::unique_ptr<SceneBuild> build = std::move(queued.build);
    // Activation runs Awake and OnEnable, which may queue more operations. Adding to the end of a
    // deque leaves the reference to its front entry valid.
    SceneManager::ActivateBuilt(queued.buildIndex, build->TakeRoots(), queued.mode);
    return true;
}

// Ends at most one operation per call: of three failed requests in the queue, the last ends on the
// third call.
void Step() {
    OperationsState& s = State();
    if (s.queue.empty()) return;
    // Taken out first: completion handlers may queue further operations.
    if (!Advance(s.queue.front())) return;
    QueuedOperation done = std::move(s.queue.front());
    s.queue.pop_front();
    done.operation->Finish();
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    QueuedOperation queued;
    queued.operation = std::make_shared<AsyncOperation>();
    queued.buildIndex = buildIndex;
    queued.mode = mode;
    const std::vector<std::string>& list = BuildScenes();
    // With three scenes in the list, 0 to 2 pass, while -1 and 3 fail.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Fail(queued, "LoadSceneAsync: build index " + std::to_string(buildIndex) + " is not in the build list");
    } else {
        try {
            // Creating the build can already throw; catching it here means the caller still gets
            // an operation.
            queued.build = std::make_unique<SceneBuild>(list[static_cast<std::size_t>(buildIndex)]);
        } catch (const ContentError& e) {
            Fail(queued, std::string("LoadSceneAsync: ") + e.what());
        }
    }
    return Enqueue(std::move(queued));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        QueuedOperation queued;
        queued.operation = std::make_shared<AsyncOperation>();
        Fail(queued, "LoadSceneAsync: the scene " + name + " is not in the build list");
        return Enqueue(std::move(queued));
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    QueuedOperation queued;
    queued.operation = std::make_shared<AsyncOperation>();
    queued.isUnload = true;
    queued.scene = scene;
    if (!scene.isLoaded()) Fail(queued, "UnloadSceneAsync: the scene to unload is not loaded");
    return Enqueue(std::move(queued));
}

// Zero and negative counts are stored as 1. Each step reads the value again, so a change also
// affects a load under way.
void SceneManager::SetObjectsLoadedPerFrame(int count) { State().objectsPerFrame = std::max(1, count); }
int SceneManager::ObjectsLoadedPerFrame() { return State().objectsPerFrame; }
// Counts the running operation too, until Step removes it just before Finish.
int SceneManager::PendingOperationsCount() { return static_cast<int>(State().queue.size()); }

}  // namespace Engine

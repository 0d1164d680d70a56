/*
 * Loads and unloads scenes frame by frame and checks their progress, order, events and errors. A
 * request to SceneManager returns an operation, and stepping frames moves it on until it is done.
 * Two records tell what happened: probe components in the scenes write their lifecycle calls to a
 * global list, and the fixture's subscription notes the loaded scenes with their mode. The tests
 * clear these records between phases, because the checks compare whole lists or exact counts.
 */
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/scene/scene.hpp"

namespace Tests {

// The probes are made by the scene load, not by a test, so they report through this shared list.
// SetUp empties it, since calls from an earlier test would spoil the counts.
std::vector<std::string> g_probeCalls;

// Records its label's Awake, Start and OnDestroy.
class SceneProbe : public Engine::Behaviour {
public:
    std::string label;
    void Awake() override { g_probeCalls.push_back(label + ".Awake"); }
    void Start() override { g_probeCalls.push_back(label + ".Start"); }
    void OnDestroy() override { g_probeCalls.push_back(label + ".OnDestroy"); }
    // Describes label as a public member, so that code working from the description can find it by
    // name. A new field has to be added here too, or it stays unknown to such code.
    BOOST_DESCRIBE_CLASS(SceneProbe, (), (label), (), ())
};

}  // namespace Tests

namespace {

using Engine::AsyncOperation;
using Engine::LoadSceneMode;
using Engine::SceneManager;
using Tests::g_probeCalls;

// Positions in the build list of content_scenes; they must keep the order of that list. The tests
// use 9 as an index outside it.
constexpr int kBoot = 0, kLevel = 1, kBroken = 2, kNotJson = 3, kEmpty = 4;

class SceneOperationsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A static local is initialized once per process, so the component type is registered a
        // single time although SetUp runs before each test.
        static const bool registered = [] {
            Engine::RegisterComponent<Tests::SceneProbe>("Tests.SceneProbe");
            return true;
        }();
        (void)registered;
        // The content root comes first, so that the build list is read from content_scenes.
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_scenes");
        SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
        g_probeCalls.clear();
        loads_ = SceneManager::sceneLoaded().Subscribe([this](Engine::Scene scene, LoadSceneMode mode) {
            loaded_.push_back(scene.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
        });
    }

    // Steps frames until the operation is done; the number of frames taken.
    int RunToEnd(AsyncOperation& operation, int limit = 100) {
        int frames = 0;
        // The limit ends the wait for an operation that never finishes, so a caller that depends
        // on the end has to check isDone itself. An operation that is already done takes 0 frames.
        while (!operation.isDone() && frames < limit) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    static std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }

    std::vector<std::string> loaded_;
    // Its handler writes to loaded_. Declared after it, this member is destroyed first.
    Engine::Subscription loads_;
};

TEST_F(SceneOperationsTest, ALoadTakesFramesWithRealProgressThenActivatesAndCompletesOnce) {
    // Sets how much a load does per frame, which fixes the frame count and the progress values
    // checked below.
    SceneManager::SetObjectsLoadedPerFrame(8);
    auto operation = SceneManager::LoadSceneAsync(kLevel, LoadSceneMode::Single);
    int completions = 0;
    // Subscribed before the first frame is stepped, so the completion cannot be missed; the
    // counter shows whether it comes more than once.
    Engine::Subscription onCompleted = operation->completed().Subscribe([&] {
        ++completions;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level") << "the scene is active when it completes";
    });
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);

    std::vector<float> progress;
    while (!operation->isDone()) {
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test") << "nothing is active while it builds";
        EXPECT_TRUE(g_probeCalls.empty()) << "built objects get no lifecycle before the activation";
        StepFrames(1);
        progress.push_back(operation->progress());
        // Stops the loop if the load never ends.
        ASSERT_LT(progress.size(), 50u);
    }
    // 40 objects at 8 per frame (five frames), then the 10 component fields
    // at 8 per frame (two more).
    ASSERT_EQ(progress.size(), 7u);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    // The total is 40 objects plus 10 fields. The first frame does 8 of these 50; the fifth
    // reaches 40, the sixth 48 and the seventh 50.
    EXPECT_FLOAT_EQ(progress[0], 8.0f / 50.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loaded_, std::vector<std::string>{"Level:single"});
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"}) << "a single load unloads the other scenes";
    EXPECT_EQ(g_probeCalls.size(), 10u) << "ten Awakes at the activation";
    EXPECT_EQ(g_probeCalls.front(), "root0.Awake");

    g_probeCalls.clear();
    StepFrames(1);
    EXPECT_EQ(g_probeCalls.size(), 10u) << "the Starts come in the next frame";
    EXPECT_EQ(g_probeCalls.front(), "root0.Start");
    // More frames after the end, to catch a completion that is raised again.
    StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneOperationsTest, ModesKeepOrReplaceScenesAndObjectsKeptAcrossLoadsSurvive) {
    auto* kept = Engine::GameObject::Create("Kept");
    SceneManager::DontDestroyOnLoad(kept);
    // The Ref would read as empty if a load destroyed the object, so it can be checked safely
    // after the scenes have changed.
    Engine::Ref<Engine::GameObject> keptRef(kept);

    auto boot = SceneManager::LoadSceneAsync(kBoot, LoadSceneMode::Single);
    RunToEnd(*boot);
    auto level = SceneManager::LoadSceneAsync(kLevel, LoadSceneMode::Additive);
    RunToEnd(*level);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "Level"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot") << "an additive load leaves the active scene";
    // Makes the added scene the active one, so the single load below has to replace an active
    // scene that came in additively as well as Boot.
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(kLevel)));

    auto empty = SceneManager::LoadSceneAsync(kEmpty, LoadSceneMode::Single);
    RunToEnd(*empty);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Empty"});
    EXPECT_TRUE(keptRef) << "objects kept across loads survive a single load";
    EXPECT_EQ(loaded_, (std::vector<std::string>{"Boot:single", "Level:additive", "Empty:single"}));
}

TEST_F(SceneOperationsTest, UnloadsDestroyTheirSceneInOneFrameAndRunInTheOrderAsked) {
    RunToEnd(*SceneManager::LoadSceneAsync(kBoot, LoadSceneMode::Single));
    // Lets the Starts of Boot run before the list is cleared; otherwise they would stand in front
    // of the OnDestroy looked for below.
    StepFrames(1);
    Engine::Scene boot = SceneManager::GetActiveScene();
    g_probeCalls.clear();

    // The load is asked first, so it runs first; the unload then finds the
    // scene gone (the single load unloaded it) and is simply done.
    auto level = SceneManager::LoadSceneAsync(kLevel, LoadSceneMode::Single);
    auto unload = SceneManager::UnloadSceneAsync(boot);
    EXPECT_EQ(SceneManager::PendingOperationsCount(), 2);
    RunToEnd(*level);
    // Operations run one after another: the unload has not been dealt with when the load ends, and
    // takes the next frame.
    EXPECT_FALSE(unload->isDone());
    // The old scene's OnDestroy is first in the list, ahead of the Awakes of the scene that
    // replaces it.
    EXPECT_EQ(g_probeCalls.front(), "boot.OnDestroy");
    StepFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_EQ(SceneManager::PendingOperationsCount(), 0);

    auto additive = SceneManager::LoadSceneAsync(kBoot, LoadSceneMode::Additive);
    RunToEnd(*additive);
    StepFrames(1);
    g_probeCalls.clear();
    auto second = SceneManager::UnloadSceneAsync(SceneManager::GetSceneByBuildIndex(kBoot));
    // An unload has no steps in between: its progress is 0 until the frame that does the work and
    // 1 after it.
    EXPECT_EQ(second->progress(), 0.0f);
    StepFrames(1);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(second->progress(), 1.0f);
    EXPECT_EQ(g_probeCalls, std::vector<std::string>{"boot.OnDestroy"});
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level"});
}

TEST_F(SceneOperationsTest, ACompletionHandlerMayAskForTheNextOperation) {
    auto first = SceneManager::LoadSceneAsync(kBoot, LoadSceneMode::Single);
    // Declared outside the handler so that the second operation outlives the call that asked for
    // it.
    std::shared_ptr<AsyncOperation> next;
    Engine::Subscription chain =
        first->completed().Subscribe([&] { next = SceneManager::LoadSceneAsync(kEmpty, LoadSceneMode::Additive); });
    RunToEnd(*first);
    // Guards the use of next below: it stays null if the handler did not run.
    ASSERT_NE(next, nullptr);
    RunToEnd(*next);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Boot", "Empty"}));
}

// Bad content stops the load with one error naming the file; the scenes
// that are there stay as they are.
struct BadLoad {
    const char* what;
    int buildIndex;
    const char* error;  // part of the error text
    bool failsAtOnce;   // known from the call that asks for the load
};

TEST_F(SceneOperationsTest, BadScenesFailWithOneErrorAndLeaveTheLoadedScenes) {
    const BadLoad cases[] = {
        {"a file that does not parse", kNotJson, "scenes/NotJson.json: /: does not parse", true},
        {"an unknown component halfway", kBroken, "scenes/Broken.json: /objects/20/components/0/type", false},
        {"a build index outside the list", 9, "build index 9 is not in the build list", true},
    };
    for (const BadLoad& c : cases) {
        SCOPED_TRACE(c.what);
        // Logs and loaded scenes are counted per case, so what the case before left behind has to
        // go first.
        ClearLogs();
        loaded_.clear();
        auto operation = SceneManager::LoadSceneAsync(c.buildIndex, LoadSceneMode::Single);
        // A missing index or unreadable file is known when the load is asked for. The unknown
        // component sits at object 20, so that load starts well and fails frames later.
        EXPECT_EQ(operation->failed(), c.failsAtOnce);
        int completions = 0;
        // The handler is added after an immediate failure and is still called once, so the
        // completion is not raised inside LoadSceneAsync.
        Engine::Subscription onCompleted = operation->completed().Subscribe([&] { ++completions; });
        RunToEnd(*operation);
        EXPECT_TRUE(operation->isDone());
        EXPECT_TRUE(operation->failed());
        EXPECT_NE(operation->error().find(c.error), std::string::npos) << operation->error();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        // Together with the count above: there is one error, and it is the one that names the
        // place of the fault.
        EXPECT_EQ(CountLogsContaining(c.error), 1);
        EXPECT_TRUE(loaded_.empty());
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"Test"});
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test");
    }
    ClearLogs();
    // A default Scene stands for no scene and the request fails at once, unlike the unload of a
    // scene that was loaded when asked and is gone by its turn.
    auto gone = SceneManager::UnloadSceneAsync(Engine::Scene());
    EXPECT_TRUE(gone->failed());
    EXPECT_EQ(CountLogsContaining("the scene to unload is not loaded"), 1);
}

TEST_F(SceneOperationsTest, UnusedAssetRequestsAreCounted) {
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 0);
    // Two requests in a row count as two; they are not merged into one.
    Engine::Resources::UnloadUnusedAssets();
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 2);
}

}  // namespace

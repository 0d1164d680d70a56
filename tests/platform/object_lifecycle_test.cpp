/*
 * Drives game objects through their lifecycle and checks which callbacks run, in what order and in
 * which frame. A recording component appends each callback to one shared list; a test acts on an
 * object, may step frames, then takes the list, which also empties it, and compares it with the
 * exact sequence expected. Further tests hold objects through references to see when destruction
 * takes effect, and clone a small tree to see which fields and references are carried over.
 * Because the list is shared, each test starts by clearing it, and calls of no interest have to be
 * taken before the step being checked.
 */
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"

namespace {

using Engine::Behaviour;
using Engine::GameObject;
using Engine::Ref;

// Shared by every Recorder, so calls of several objects land in one list in the order they ran. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string> g_calls;

// Records every lifecycle callback as "<object>.<callback>".
class Recorder : public Behaviour {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // The object's name is read at the moment of the call, so it must still be reachable during
    // OnDisable and OnDestroy; the expected "A.OnDestroy" depends on that.
    void Log(const char* what) { g_calls.push_back(gameObject()->name() + "." + what); }
};

class ObjectLifecycleTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        g_calls.clear();
    }
    // Hands out the calls since the last take and empties the list, so each expectation covers
    // just the steps between two takes. Called with its result ignored, it drops set-up noise.
    std::vector<std::string> TakeCalls() {
        auto calls = g_calls;
        g_calls.clear();
        return calls;
    }
};

TEST_F(ObjectLifecycleTest, RunsAwakeEnableStartUpdateThenDisableDestroyInOrder) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

    // Awake and OnEnable ran inside AddComponent; Start waits for the first frame and runs once,
    // so two frames give five calls, not six.
    StepFrames(2);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));

    // The object still takes part in the next frame: Update and LateUpdate run once more before
    // OnDisable and OnDestroy.
    Engine::Destroy(go);
    EXPECT_TRUE(TakeCalls().empty()) << "Destroy waits for the end of the frame";
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(ObjectLifecycleTest, InactiveObjectAwakesAtFirstActivationAndTogglesEnableDisable) {
    GameObject* go = GameObject::Create("B");
    // Deactivated before the component is added, otherwise AddComponent would run Awake and
    // OnEnable at once and leave nothing to hold back.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    StepFrames(1);
    EXPECT_TRUE(TakeCalls().empty());

    go->SetActive(true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.Awake", "B.OnEnable"}));
    // No frame runs between the two toggles, so Start is still pending afterwards; Awake is not
    // repeated, and Start comes with the next frame.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.OnDisable", "B.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrStarted) {
    GameObject* go = GameObject::Create("C");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Adding to an active object has already run Awake and OnEnable, so those are dropped; the
    // empty list after the frame then shows that a disabled component gets no Start or Update.
    TakeCalls();
    StepFrames(1);
    EXPECT_TRUE(TakeCalls().empty());
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(ObjectLifecycleTest, ChildrenFollowTheParentsActiveState) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("K");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>();
    TakeCalls();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent, which is why reactivating the parent alone
    // is enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"K.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"K.OnEnable"}));
}

TEST_F(ObjectLifecycleTest, RefReadsEmptyOnceDestroyedAndTellsNeverSetApart) {
    // An empty reference has two forms: never set (IsSet false, IsDestroyed false) and set to
    // something that has died (both true). Both convert to false, and following the never-set one
    // throws.
    Ref<GameObject> never;
    EXPECT_FALSE(never);
    EXPECT_FALSE(never.IsSet());
    EXPECT_FALSE(never.IsDestroyed());
    EXPECT_THROW((void)never->name(), Engine::NullReferenceException);

    GameObject* go = GameObject::Create("D");
    Ref<GameObject> ref(go);
    Ref<Engine::Transform> transformRef(go->transform());
    Engine::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsSet());
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(transformRef) << "components die with their object";

    GameObject* now = GameObject::Create("E");
    Ref<GameObject> nowRef(now);
    Engine::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
}

TEST_F(ObjectLifecycleTest, DestroyingObjectsWhileWalkingAListOfThemIsSafe) {
    class Killer : public Behaviour {
    public:
        std::vector<Ref<GameObject>> victims;
        void Update() override {
            // The victims are held as Refs, not raw pointers, so an entry whose object has died
            // reads as empty instead of dangling.
            for (auto& v : victims) Engine::DestroyImmediate(v.Get());
            Engine::DestroyImmediate(gameObject());  // last: nothing of this object is touched after it
        }
    };
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("O" + std::to_string(i));
        go->AddComponent<Recorder>();
        objects.emplace_back(go);
    }
    // The first one destroys all the others, then itself, in its Update.
    auto* killer = objects[0]->AddComponent<Killer>();
    // Starts at the second entry: the killer sits on objects[0], which must go last because its
    // own Update is still running.
    killer->victims.assign(objects.begin() + 1, objects.end());
    StepFrames(1);
    for (auto& o : objects) EXPECT_FALSE(o);

    for (int i = 0; i < 4; ++i) GameObject::Create("F" + std::to_string(i))->AddComponent<Recorder>();
    auto found = Engine::FindObjectsByType<Recorder>();
    ASSERT_EQ(found.size(), 4u);
    // The found pointers are put into Refs before anything is destroyed, so they can still be
    // asked about after the frame.
    std::vector<Ref<Recorder>> refs(found.begin(), found.end());
    for (auto& r : refs) Engine::Destroy(r->gameObject());
    StepFrames(1);
    for (auto& r : refs) EXPECT_FALSE(r);
}

TEST_F(ObjectLifecycleTest, ComponentDestroyedOnItsOwnKeepsTheObject) {
    GameObject* go = GameObject::Create("G");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    TakeCalls();
    Engine::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"G.OnDisable", "G.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Refused rather than carried out: the transform stays and exactly one error is logged, which
    // the last check counts.
    Engine::DestroyImmediate(go->transform());
    EXPECT_NE(go->transform(), nullptr) << "the transform cannot be destroyed on its own";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(ObjectLifecycleTest, CallbackThatThrowsIsLoggedAndOthersGoOn) {
    class Thrower : public Behaviour {
    public:
        // The exception leaves the callback itself. The frame loop has to catch and log it once,
        // and still run the Recorder on the other object.
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    TakeCalls();
    StepFrames(1);
    EXPECT_EQ(CountLogsContaining("boom"), 1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"R.Start", "R.Update", "R.LateUpdate"}));
}

// A component that references other parts of its own tree.
class Linker : public Behaviour {
public:
    Ref<GameObject> child;
    Ref<Linker> other;
    Ref<GameObject> outside;
    int value = 0;
    int notSerialized = 0;
    // This list decides what a clone receives: notSerialized is left out, so a copy keeps its
    // initial 0 although the source holds 9. A new field must be added here to be copied.
    BOOST_DESCRIBE_CLASS(Linker, (), (child, other, outside, value), (), ())
};

TEST_F(ObjectLifecycleTest, InstantiateCopiesSerializedFieldsAndRedirectsInnerReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    a->child = child;
    a->other = b;
    a->outside = outside;
    a->value = 7;
    a->notSerialized = 9;

    // Instantiating a component clones its whole object with the children and returns the matching
    // component of the clone, not the object.
    auto* copyA = Engine::Instantiate(a);
    ASSERT_NE(copyA, nullptr);
    GameObject* copyRoot = copyA->gameObject();
    EXPECT_EQ(copyRoot->name(), "Root(Clone)");
    ASSERT_EQ(copyRoot->transform()->childCount(), 1);
    GameObject* copyChild = copyRoot->transform()->GetChild(0)->gameObject();
    // References into the cloned tree must point at the clone's own parts; left at the originals,
    // a change through the copy would reach the source tree.
    EXPECT_EQ(copyA->child.Get(), copyChild);
    EXPECT_EQ(copyA->other.Get(), copyChild->GetComponent<Linker>());
    EXPECT_EQ(copyA->outside.Get(), outside) << "references out of the tree stay";
    EXPECT_EQ(copyA->value, 7);
    EXPECT_EQ(copyA->notSerialized, 0);
    EXPECT_EQ(copyChild->transform()->localPosition(), glm::vec3(1, 2, 3));

    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    auto* placed = Engine::Instantiate(root, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(placed->transform()->position(), glm::vec3(5, 0, 0));
}

}  // namespace

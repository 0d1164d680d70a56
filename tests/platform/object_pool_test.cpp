// The object pool: one pool per template, spawning at a pose or under a
// parent, parking under the pool, capacity with recycling, preloading, the
// spawn and despawn notices, the screen-bounds flag, and copies that die
// with their scene or while being despawned.
#include "platform/pool/object_pool.hpp"

#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace Testing {

// Counts its own callbacks so that a test can tell a reused copy from a new one: awakes stays at 1
// through reuse while spawns and despawns keep growing.
class PoolRecorder : public Engine::Behaviour, public Engine::IPoolable {
public:
    int awakes = 0;
    int spawns = 0;
    int despawns = 0;
    // Makes OnDestroy hand the object back to the pool in the middle of its own destruction; off
    // by default so other tests see a plain destroy.
    bool despawnSelfOnDestroy = false;

    void Awake() override { ++awakes; }
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    void OnDestroy() override {
        if (despawnSelfOnDestroy) Engine::ObjectPool::Despawn(gameObject());
    }
};

// A component that does not hear the pool, and one of a type derived from
// it that does: whether a component hears is a matter of its own type.
class PoolDeaf : public Engine::Behaviour {};
class PoolHearingDeaf : public PoolDeaf, public Engine::IPoolable {
public:
    int spawns = 0;
    void OnSpawn() override { ++spawns; }
};

namespace {

using Engine::GameObject;
using Engine::ObjectPool;

class ObjectPoolTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The component type is registered before the template is loaded, so that content naming
        // it can be built.
        Engine::RegisterComponent<PoolRecorder>("Testing.PoolRecorder");
        Engine::Resources::SetContentRoot(FixturesDir() / "content_render");
        original = Engine::Resources::LoadTemplate("Pooled");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // template without checking it again.
        ASSERT_NE(original, nullptr);
    }

    static PoolRecorder* RootRecorder(GameObject* copy) { return copy->GetComponent<PoolRecorder>(); }
    // Relies on the template having at least one child, with a recorder on the first.
    static PoolRecorder* ChildRecorder(GameObject* copy) {
        return copy->transform()->GetChild(0)->gameObject()->GetComponent<PoolRecorder>();
    }

    // The template itself, loaded in SetUp. It is the key by which its pool is found and is never
    // spawned, so its own counters do not move.
    GameObject* original = nullptr;
};

TEST_F(ObjectPoolTest, DespawnedCopiesAreParkedUnderThePoolAndReused) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Under a parent the copy keeps the template's local placement: local (1, 2, 3) below a parent
    // at (10, 0, 0) is (11, 2, 3) in the world.
    GameObject* first = ObjectPool::Spawn(original, parent->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->localPosition(), glm::vec3(1, 2, 3)) << "the template's local placement";
    EXPECT_TRUE(ObjectPool::IsSpawned(first));
    EXPECT_TRUE(first->activeInHierarchy());
    // Spoils the scale on purpose. The template has 2, so the later spawn shows that reuse
    // restores it rather than handing the 5 on.
    first->transform()->SetLocalScale(glm::vec3(5));

    ObjectPool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(ObjectPool::IsSpawned(first));
    Engine::Transform* root = ObjectPool::FindPool(original)->Root();
    EXPECT_EQ(first->transform()->parent(), root) << "parked under its pool";
    // The pool's object is inactive and lives outside the ordinary scenes, so whatever is parked
    // below it stays inactive and survives a scene unload.
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_EQ(root->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(ObjectPool::ParkedCount(original), 1);
    ObjectPool::Despawn(first);
    EXPECT_EQ(ObjectPool::ParkedCount(original), 1) << "despawning a parked copy does nothing";

    // This spawn undoes everything parking did: the copy leaves the pool's root, returns to the
    // active scene without a parent and takes the given pose.
    GameObject* second = ObjectPool::Spawn(original, glm::vec3(4, 5, 6), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->transform()->position(), glm::vec3(4, 5, 6));
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_EQ(second->scene(), Engine::SceneManager::GetActiveScene()) << "back in the active scene";
    EXPECT_EQ(second->transform()->localScale(), glm::vec3(2)) << "the template's scale again";
    EXPECT_EQ(RootRecorder(second)->awakes, 1) << "reused, not made anew";
    // The only copy is out again at this point, so the pool has to make another one.
    EXPECT_NE(ObjectPool::Spawn(original, nullptr), first) << "none parked: a new copy";
}

// Clearing the pools destroys the parked copies with the pool's object, so
// the next spawn makes a new copy; a copy still spawned stays, unpooled, and
// despawning it destroys it.
TEST_F(ObjectPoolTest, ClearedPoolsDestroyTheirParkedCopiesAndHandOutNewOnes) {
    GameObject* parked = ObjectPool::Spawn(original, nullptr);
    GameObject* spawned = ObjectPool::Spawn(original, nullptr);
    ASSERT_NE(parked, nullptr);
    ASSERT_NE(spawned, nullptr);
    ObjectPool::Despawn(parked);
    // The raw pointers say nothing once their objects are gone; the Refs can be asked whether each
    // one died.
    Engine::Ref<GameObject> parkedRef(parked);
    Engine::Ref<GameObject> spawnedRef(spawned);
    Engine::Ref<GameObject> rootRef(ObjectPool::FindPool(original)->Root()->gameObject());

    // Takes effect at once: the parked copy and the pool's root are checked without stepping a
    // frame.
    ObjectPool::Clear();
    EXPECT_FALSE(parkedRef);
    EXPECT_FALSE(rootRef);
    ASSERT_TRUE(spawnedRef);
    EXPECT_EQ(ObjectPool::FindPool(original), nullptr);
    EXPECT_FALSE(ObjectPool::IsSpawned(spawned));

    GameObject* fresh = ObjectPool::Spawn(original, nullptr);
    ASSERT_NE(fresh, nullptr);
    // The awake count is tested instead of comparing pointers, because a new object may be placed
    // at the address of a destroyed one.
    EXPECT_EQ(RootRecorder(fresh)->awakes, 1) << "a new copy";
    EXPECT_EQ(ObjectPool::ParkedCount(original), 0);
    // The cleared pool no longer knows this copy, so despawning falls back to a destroy, which
    // waits for the end of the frame; hence the step before the check.
    ObjectPool::Despawn(spawned);
    StepFrames(1);
    EXPECT_FALSE(spawnedRef) << "no pool's copy any more: destroyed";
    ObjectPool::Clear();
    EXPECT_TRUE(fresh->activeInHierarchy()) << "a spawned copy stays in its scene";
}

TEST_F(ObjectPoolTest, AFullPoolRecyclesItsOldestOrGivesNone) {
    Engine::GameObjectPool* pool = ObjectPool::GetPool(original);
    // The capacity limits spawned and parked copies together, so with both copies out a third
    // spawn returns null until recycling is turned on.
    pool->capacity = 2;
    GameObject* a = ObjectPool::Spawn(original, nullptr);
    GameObject* b = ObjectPool::Spawn(original, nullptr);
    EXPECT_EQ(ObjectPool::Spawn(original, nullptr), nullptr) << "full, no recycling";
    pool->recycle = true;
    GameObject* c = ObjectPool::Spawn(original, nullptr);
    EXPECT_EQ(c, a) << "the oldest is reused";
    // Recycling is a full despawn followed by a spawn, with both notices: a was spawned, despawned
    // and spawned again, giving 1 despawn and 2 spawns.
    EXPECT_EQ(RootRecorder(a)->despawns, 1);
    EXPECT_EQ(RootRecorder(a)->spawns, 2);
    // Recycling a made it the newest, so b is now the oldest and next in turn.
    EXPECT_EQ(ObjectPool::Spawn(original, nullptr), b);
    EXPECT_EQ(pool->Count(), 2);
    // The count falls to 1, and the next spawn brings it back to 2. If dead copies kept their
    // place, the pool would count 3 or have none to give.
    Engine::DestroyImmediate(b);
    EXPECT_NE(ObjectPool::Spawn(original, nullptr), nullptr) << "a destroyed copy frees its place";
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ObjectPoolTest, PreloadedCopiesWaitWithoutTheirLifecycle) {
    Engine::GameObjectPool* pool = ObjectPool::GetPool(original);
    pool->capacity = 3;
    pool->Preload(5);
    EXPECT_EQ(pool->ParkedCount(), 3) << "up to the capacity";
    // The argument is a target number of parked copies: 3 are waiting already, so asking for 2
    // changes nothing.
    pool->Preload(2);
    EXPECT_EQ(pool->ParkedCount(), 3) << "a preload tops up, it does not add";
    GameObject* copy = ObjectPool::Spawn(original, nullptr);
    ASSERT_NE(copy, nullptr);
    // Exactly 1 means that Awake ran at this spawn and not during the preload as well.
    EXPECT_EQ(RootRecorder(copy)->awakes, 1) << "woken at its first spawn";
    EXPECT_EQ(pool->ParkedCount(), 2);
    EXPECT_EQ(pool->SpawnedCount(), 1);
}

// Holders of reservations (bars made on first need) find a parked copy for
// each of them, however many spawned copies are out: a holder's spawn takes
// one, and a release leaves the copies parked.
TEST_F(ObjectPoolTest, ReservationsKeepACopyParkedForEachHolder) {
    Engine::GameObjectPool* pool = ObjectPool::GetPool(original);
    GameObject* out = ObjectPool::Spawn(original, nullptr);
    ASSERT_NE(out, nullptr);
    // A reservation asks for a parked copy besides those already out: with one out, two
    // reservations make two more, 3 in all.
    pool->Reserve();
    pool->Reserve();
    EXPECT_EQ(pool->Reservations(), 2);
    EXPECT_EQ(pool->ParkedCount(), 2) << "one each, besides the copy out";
    // Takes one of the parked copies, leaving 1 parked and 2 out. The release then matches the one
    // reservation left to the one copy parked, so the total stays at 3.
    GameObject* taken = ObjectPool::Spawn(original, nullptr);
    pool->Release();
    EXPECT_EQ(pool->Count(), 3) << "the holder's spawn made no copy";
    EXPECT_EQ(pool->ParkedCount(), 1);
    ObjectPool::Despawn(taken);
    // Two reservations again, and the returned copy has already brought the parked ones to 2, so
    // nothing new is made.
    pool->Reserve();
    EXPECT_EQ(pool->ParkedCount(), 2) << "a returned copy counts for the next holder";
    EXPECT_EQ(pool->Count(), 3);
    pool->Release();
    pool->Release();
    // One release more than there are reservations: the count must stop at 0, since a negative one
    // would swallow a later Reserve.
    pool->Release();
    EXPECT_EQ(pool->Reservations(), 0) << "a release without a reservation does nothing";
    EXPECT_EQ(pool->ParkedCount(), 2) << "released copies stay parked";

    // Two parked and one out already fill the capacity of 3, so four reservations, which would
    // want four parked, add none.
    pool->capacity = 3;
    for (int i = 0; i < 4; ++i) pool->Reserve();
    EXPECT_EQ(pool->Count(), 3) << "within the capacity";
}

TEST_F(ObjectPoolTest, NoticesReachWhomTheNotificationSays) {
    GameObject* plain = ObjectPool::Spawn(original, nullptr);
    ObjectPool::Despawn(plain);
    EXPECT_EQ(RootRecorder(plain)->spawns, 1);
    EXPECT_EQ(RootRecorder(plain)->despawns, 1);
    EXPECT_EQ(ChildRecorder(plain)->spawns, 0) << "the object's own components by default";

    // Changes a pool that already has a copy; the setting is read at each notice, so the next
    // spawn and despawn of that same copy reach its child too.
    ObjectPool::GetPool(original)->notification = Engine::PoolNotification::BroadcastPoolable;
    // The result is not kept, because the one parked copy, plain, is what comes back.
    ObjectPool::Spawn(original, nullptr);
    ObjectPool::Despawn(plain);
    EXPECT_EQ(ChildRecorder(plain)->spawns, 1);
    EXPECT_EQ(ChildRecorder(plain)->despawns, 1);

    // The default is taken over when a pool is made. The pool of the first template exists already
    // and keeps its value, while the one made below for another template starts with None.
    ObjectPool::SetDefaultNotification(Engine::PoolNotification::None);
    EXPECT_EQ(ObjectPool::GetPool(original)->notification, Engine::PoolNotification::BroadcastPoolable)
        << "an existing pool keeps its own";
    GameObject* other = Engine::Resources::LoadTemplate("Effect");
    EXPECT_EQ(ObjectPool::GetPool(other)->notification, Engine::PoolNotification::None) << "new pools take the default";
}

TEST_F(ObjectPoolTest, EachComponentHearsByItsOwnTypeOnEverySpawn) {
    Engine::RegisterComponent<PoolDeaf>("Testing.PoolDeaf");
    Engine::RegisterComponent<PoolHearingDeaf>("Testing.PoolHearingDeaf");
    // The template is an ordinary scene object here, with the hearing component between two deaf
    // ones, so a decision made once for the whole object or for the base type would show.
    GameObject* mixed = GameObject::Create("Mixed");
    mixed->AddComponent<PoolDeaf>();
    mixed->AddComponent<PoolHearingDeaf>();
    mixed->AddComponent<PoolDeaf>();
    // Despawning at the end of each round makes the next spawn reuse the same copy, so its counter
    // runs 1, 2, 3; a new copy would start again at 1.
    for (int round = 1; round <= 3; ++round) {
        GameObject* copy = ObjectPool::Spawn(mixed, glm::vec3(0), glm::quat(1, 0, 0, 0));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<PoolHearingDeaf>()->spawns, round) << "the same copy, every spawn";
        ObjectPool::Despawn(copy);
    }
    EXPECT_EQ(mixed->GetComponent<PoolHearingDeaf>()->spawns, 0) << "the template is not spawned";
}

TEST_F(ObjectPoolTest, AnOffScreenSpawnGivesNone) {
    // The last argument asks for a spawn only within the screen. This runs before the camera below
    // exists, and without a main camera even z = -50 passes.
    EXPECT_NE(ObjectPool::Spawn(original, glm::vec3(0, 0, -50), glm::quat(1, 0, 0, 0), nullptr, true), nullptr)
        << "no main camera, nothing is off screen";
    GameObject* cameraObject = GameObject::Create("Camera");
    // The tag is what makes this camera the main one. It stays at the origin looking along +z, so
    // z = 10 is in view and z = -10 is behind it.
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Engine::Camera>();
    struct Case {
        glm::vec3 position;
        bool onlyInScreen;
        bool spawns;
    };
    // The last two cases share a spot far to the side; just the flag differs, so the refusal comes
    // from the screen test and not from the position itself.
    for (const Case& c : {Case{{0, 0, 10}, true, true}, Case{{0, 0, -10}, true, false}, Case{{100, 0, 10}, true, false},
                          Case{{100, 0, 10}, false, true}}) {
        GameObject* copy = ObjectPool::Spawn(original, c.position, glm::quat(1, 0, 0, 0), nullptr, c.onlyInScreen);
        EXPECT_EQ(copy != nullptr, c.spawns) << c.position.x << " " << c.position.z << " " << c.onlyInScreen;
        if (copy != nullptr) ObjectPool::Despawn(copy);
    }
    GameObject* behind = GameObject::Create("Behind");
    behind->transform()->SetPosition({0, 0, -20});
    // The template's local (1, 2, 3) below a parent at z = -20 comes to z = -17, behind the
    // camera. Nothing is spawned first: the place is worked out from the template.
    EXPECT_EQ(ObjectPool::Spawn(original, behind->transform(), true), nullptr)
        << "under a parent, judged at the template's place below it";
    // A refused spawn is a normal outcome for the caller to handle as null, not an error to log.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(ObjectPoolTest, CopiesThatDieWithTheirSceneLeaveThePool) {
    Engine::Scene level = Engine::SceneManager::CreateScene("Level");
    // Spawned copies without a parent go to the active scene, so the new scene has to be active
    // before the spawns for the living copy to die with it.
    Engine::SceneManager::SetActiveScene(level);
    GameObject* parked = ObjectPool::Spawn(original, nullptr);
    GameObject* living = ObjectPool::Spawn(original, nullptr);
    // Parking moves this copy out of the level to the pool's own object, which is why unloading
    // the level leaves it alone.
    ObjectPool::Despawn(parked);
    Engine::Ref<GameObject> gone(living);
    Engine::SceneManager::UnloadScene(level);
    EXPECT_FALSE(gone);
    Engine::GameObjectPool* pool = ObjectPool::FindPool(original);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->ParkedCount(), 1) << "the parked copy waits across scenes";
    EXPECT_EQ(ObjectPool::Spawn(original, nullptr), parked);
}

TEST_F(ObjectPoolTest, ACopyDespawnedWhileItIsDestroyedLeavesThePool) {
    GameObject* copy = ObjectPool::Spawn(original, nullptr);
    // The destroy below calls OnDestroy, which calls Despawn on the dying object. Parking it there
    // would leave a dead copy for the next spawn, so the count must be 0 afterwards.
    RootRecorder(copy)->despawnSelfOnDestroy = true;
    Engine::DestroyImmediate(copy);
    Engine::GameObjectPool* pool = ObjectPool::FindPool(original);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_NE(ObjectPool::Spawn(original, nullptr), nullptr);

    Engine::Ref<GameObject> stranger(GameObject::Create("Stranger"));
    ObjectPool::Despawn(stranger.Get());
    StepFrames(1);
    EXPECT_FALSE(stranger) << "an object no pool made is destroyed";
}

TEST_F(ObjectPoolTest, ASpawnOfAnEmptyTemplateLogsOneErrorAndGivesNone) {
    // The casts choose the overload: first the one for objects, then the one for components. A
    // bare nullptr would not say which is meant.
    EXPECT_EQ(ObjectPool::Spawn(static_cast<const GameObject*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(ObjectPool::Spawn(static_cast<const PoolRecorder*>(nullptr), glm::vec3(0), glm::quat(1, 0, 0, 0)),
              nullptr);
    EXPECT_EQ(CountLogsContaining("a spawn of no template"), 2) << "one per spawn";
    // The total equals the matching errors, so neither spawn logged anything else on the way out.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);

    auto* recorder = original->GetComponent<PoolRecorder>();
    // Spawning by component pools the component's whole object and returns the matching component
    // of the copy.
    PoolRecorder* copy = ObjectPool::Spawn(recorder, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, recorder);
    EXPECT_EQ(copy->gameObject()->name(), "Pooled(Clone)");
}

}  // namespace
}  // namespace Testing

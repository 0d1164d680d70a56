// The world poses a transform keeps once read: after every kind of change
// they are, to the bit, what a walk up the parents computes from the local
// poses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;

// The world pose computed by walking up the parents, as a transform
// computed it before it kept its poses.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}
glm::mat4 WalkedMatrix(const Transform& t) {
    const Transform* p = t.parent();
    return p != nullptr ? WalkedMatrix(*p) * LocalMatrix(t) : LocalMatrix(t);
}
glm::vec3 WalkedPosition(const Transform& t) {
    const Transform* p = t.parent();
    return p != nullptr ? glm::vec3(WalkedMatrix(*p) * glm::vec4(t.localPosition(), 1.0f)) : t.localPosition();
}
glm::quat WalkedRotation(const Transform& t) {
    const Transform* p = t.parent();
    return p != nullptr ? WalkedRotation(*p) * t.localRotation() : t.localRotation();
}
glm::vec3 WalkedScale(const Transform& t) {
    const Transform* p = t.parent();
    return p != nullptr ? WalkedScale(*p) * t.localScale() : t.localScale();
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Two roots: a with b (and b's child c) and d; e alone.
class TransformWorldPoseTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Build();
    }
    // The five anew (those made before stay as they are).
    void Build() {
        a = Make("a", nullptr, {1, 2, 3}, {0, 30, 10}, {2, 2, 2});
        b = Make("b", a, {0.5f, -1, 0.25f}, {15, 0, -40}, {1, 0.5f, 1});
        c = Make("c", b, {3, 0, -2}, {-5, 70, 0}, {1.5f, 1, 1});
        d = Make("d", a, {-2, 1, 0}, {0, 0, 90}, {1, 1, 3});
        e = Make("e", nullptr, {10, 0, 0}, {45, 45, 0}, {0.5f, 0.5f, 0.5f});
    }
    static Transform* Make(const char* name, Transform* parent, glm::vec3 position, glm::vec3 degrees,
                           glm::vec3 scale) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) t->SetParent(parent, false);
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(degrees);
        t->SetLocalScale(scale);
        return t;
    }
    std::vector<Transform*> All() const { return {a, b, c, d, e}; }
    // Every world pose read, so that every transform keeps them.
    void ReadAll() const {
        for (const Transform* t : All()) {
            (void)t->position();
            (void)t->rotation();
            (void)t->lossyScale();
            (void)t->localToWorldMatrix();
        }
    }
    static void ExpectWalked(const Transform& t) {
        SCOPED_TRACE(t.gameObject()->name());
        EXPECT_TRUE(SameBits(t.position(), WalkedPosition(t)));
        EXPECT_TRUE(SameBits(t.rotation(), WalkedRotation(t)));
        EXPECT_TRUE(SameBits(t.lossyScale(), WalkedScale(t)));
        EXPECT_TRUE(SameBits(t.localToWorldMatrix(), WalkedMatrix(t)));
        EXPECT_TRUE(SameBits(t.worldToLocalMatrix(), glm::inverse(WalkedMatrix(t))));
    }
    void ExpectAllWalked() const {
        for (const Transform* t : All()) ExpectWalked(*t);
    }

    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* c = nullptr;
    Transform* d = nullptr;
    Transform* e = nullptr;
};

TEST_F(TransformWorldPoseTest, EveryChangeShowsInTheWorldPosesBelowIt) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the leaf's local position",
         [this] {
             c->SetLocalPosition({1, 1, 1});
         }},
        {"the middle's local rotation", [this] { b->SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0))); }},
        {"the root's local scale",
         [this] {
             a->SetLocalScale({1, 3, 0.5f});
         }},
        {"the root's local angles",
         [this] {
             a->SetLocalEulerAngles({5, 6, 7});
         }},
        {"the middle's world position",
         [this] {
             b->SetPosition({4, 4, 4});
         }},
        {"the root's world position",
         [this] {
             a->SetPosition({7, -1, 2});
         }},
        {"a lone root's world position, set again with a zero's sign",
         [this] {
             e->SetPosition({0.0f, 2, 3});
             (void)e->position();
             e->SetPosition({-0.0f, 2, 3});
         }},
        {"the leaf's world rotation", [this] { c->SetRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0))); }},
        {"the middle's position and rotation",
         [this] {
             b->SetPositionAndRotation({0, 1, 0}, glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
         }},
        {"the root moved along itself",
         [this] {
             a->Translate({0, 0, 2}, Engine::Space::Self);
         }},
        {"the middle turned about itself",
         [this] {
             b->Rotate({0, 20, 0}, Engine::Space::Self);
         }},
        {"the middle turned in the world",
         [this] {
             b->Rotate({10, 0, 0}, Engine::Space::World);
         }},
        {"the leaf looking at a point",
         [this] {
             c->LookAt({0, 5, 9});
         }},
        {"a zero's sign in a local position",
         [this] {
             b->SetLocalPosition({0.0f, 0.0f, 0.0f});
             (void)c->position();
             b->SetLocalPosition({-0.0f, 0.0f, -0.0f});
         }},
        {"the middle under the other root, keeping its world pose", [this] { b->SetParent(e, true); }},
        {"the middle under the other root, keeping its local pose", [this] { b->SetParent(e, false); }},
        {"the leaf taken to the root of the scene", [this] { c->SetParent(nullptr); }},
        {"the leaf under its aunt, first among her children", [this] { c->SetParent(d, false, 0); }},
        {"the root's children detached", [this] { a->DetachChildren(); }},
        {"a moved parent taking a child that kept its pose",
         [this] {
             e->SetLocalPosition({-3, -3, -3});  // e forgets; c still keeps its own
             c->SetParent(e, false);
         }},
        {"the other root placed under the leaf", [this] { e->SetParent(c); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Build();
        ReadAll();
        change.apply();
        ExpectAllWalked();
        // Again, now that the new poses are kept.
        ExpectAllWalked();
        // And the root moved after the change.
        a->SetLocalPosition(a->localPosition() + glm::vec3(0.5f, 0, 0));
        ExpectAllWalked();
    }
}

TEST_F(TransformWorldPoseTest, ACopyTakesItsPlaceUnderItsNewParent) {
    ReadAll();
    GameObject* copy = Engine::Instantiate(b->gameObject(), e, true);
    Transform* copied = copy->transform();
    Transform* copiedChild = copied->GetChild(0);
    ExpectWalked(*copied);
    ExpectWalked(*copiedChild);
    EXPECT_LT(glm::length(copied->position() - b->position()), 1e-4f);
    e->SetLocalPosition({0, 7, 0});
    ExpectWalked(*copiedChild);
}

// A root holds its local position apart from a child's (with its world
// position): a move between the two, kept local or kept world, takes it
// along to the bit, read before or after the world poses.
TEST_F(TransformWorldPoseTest, ALocalPositionGoesAlongBetweenRootAndChild) {
    // Transforms by their place in All() (a, b, c, d, e).
    struct Move {
        const char* name;
        int moved;
        int parent;  // below 0: to the root of the scene
    };
    const std::vector<Move> moves = {
        {"a root under the other root", 4, 0}, {"a root under a leaf", 4, 2},           {"a leaf to the root", 2, -1},
        {"a middle to the root", 1, -1},       {"a middle under the other root", 1, 4},
    };
    for (const Move& move : moves)
        for (const bool worldPositionStays : {false, true})
            for (const bool readFirst : {false, true}) {
                SCOPED_TRACE(std::string(move.name) + (worldPositionStays ? ", world kept" : ", local kept") +
                             (readFirst ? ", poses read" : ""));
                Build();
                if (readFirst) ReadAll();
                Transform* moved = All()[static_cast<std::size_t>(move.moved)];
                Transform* parent = move.parent >= 0 ? All()[static_cast<std::size_t>(move.parent)] : nullptr;
                const glm::vec3 local = moved->localPosition();
                const glm::vec3 world = moved->position();
                moved->SetParent(parent, worldPositionStays);
                ASSERT_EQ(moved->parent(), parent);
                if (worldPositionStays)
                    EXPECT_LT(glm::length(moved->position() - world), 1e-4f);
                else
                    EXPECT_TRUE(SameBits(moved->localPosition(), local));
                ExpectAllWalked();
                // And back where it was, keeping the local position again.
                const glm::vec3 there = moved->localPosition();
                moved->SetParent(nullptr, false);
                EXPECT_TRUE(SameBits(moved->localPosition(), there));
                EXPECT_TRUE(SameBits(moved->position(), there));
                moved->SetPosition({1.5f, -2, 0.25f});
                EXPECT_TRUE(SameBits(moved->localPosition(), glm::vec3(1.5f, -2, 0.25f)));
                ExpectAllWalked();
            }
}

// Destroys its own object when told, from a walk over the parent's children.
class Doomed : public Engine::Behaviour {
public:
    void OnDestroy() override {
        // Reads and moves around it while it goes.
        if (Transform* p = transform()->parent()) {
            (void)transform()->position();
            p->SetLocalRotation(p->localRotation() * glm::angleAxis(0.1f, glm::vec3(0, 1, 0)));
        }
    }
};

TEST_F(TransformWorldPoseTest, ChildrenDestroyedDuringAWalkOverThemLeaveTheOthersRight) {
    for (int i = 0; i < 8; ++i) {
        Transform* child =
            Make("child", d, {static_cast<float>(i), 1, 0}, {0, 10.0f * static_cast<float>(i), 0}, {1, 1, 1});
        child->gameObject()->AddComponent<Doomed>();
        (void)Make("grandchild", child, {0, 0, 1}, {0, 0, 5}, {1, 1, 1})->position();
    }
    ReadAll();
    a->SetLocalPosition({0, -1, 0});
    // Every second child goes at once while the walk reads the others.
    int seen = 0;
    for (int i = 0; i < d->childCount();) {
        Transform* child = d->GetChild(i);
        ExpectWalked(*child);
        ExpectWalked(*child->GetChild(0));
        if (seen++ % 2 == 0)
            Engine::DestroyImmediate(child->gameObject());
        else
            ++i;
    }
    EXPECT_EQ(d->childCount(), 4);
    // The rest go at the end of the frame, after the root moved once more.
    for (int i = 0; i < d->childCount(); ++i) Engine::Destroy(d->GetChild(i)->gameObject());
    a->SetLocalPosition({0, -2, 0});
    StepFrames(1);
    EXPECT_EQ(d->childCount(), 0);
    ExpectAllWalked();
}

}  // namespace

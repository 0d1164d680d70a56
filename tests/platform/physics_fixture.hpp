/*
 * Gives physics tests an empty contact record, ready-made objects and control over time. A test
 * derives from PhysicsTest, builds its scene with Make and the helpers on top of it, adds
 * ContactLog to the objects whose callbacks matter, advances with Steps and then reads the record
 * through Take or Count. The record is one static list shared by all ContactLog instances, so
 * entries of several receivers stand in the order they were written. SetUp and TearDown empty it,
 * so a fixture that overrides either must call the base version.
 */
#pragma once
// Helpers of the physics tests: objects with colliders and bodies, a
// behaviour that writes down every trigger and collision callback it gets,
// and stepping in whole fixed steps.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"

namespace PhysicsTesting {

// Writes "<receiver>:<Callback>:<other collider's object>" for each callback.
class ContactLog : public Engine::Behaviour {
public:
    // A local static, created on first use. It is returned by reference because writing, clearing
    // and Take all work on the list itself.
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
    // Swapping with an empty list hands the entries over and clears the record in one go, so two
    // calls in a row never return the same entry twice.
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Entries());
        return out;
    }
    // Counts exact matches of the whole entry and, unlike Take, leaves the record as it is.
    static int Count(const std::string& entry) {
        int n = 0;
        for (const auto& e : Entries()) n += e == entry ? 1 : 0;
        return n;
    }

    void OnTriggerEnter(Engine::Collider* other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider* other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider* other) override { Write("TriggerExit", other); }
    // Overwrites the previous snapshot, so lastEnter describes the latest enter of this one
    // instance.
    void OnCollisionEnter(const Engine::Collision& c) override {
        lastEnter = Snapshot(c);
        Write("CollisionEnter", c.collider);
    }
    void OnCollisionStay(const Engine::Collision& c) override { Write("CollisionStay", c.collider); }
    void OnCollisionExit(const Engine::Collision& c) override { Write("CollisionExit", c.collider); }

    // Values copied out of a collision so that a test can read them after the callback has
    // returned. The pointers are not owned and dangle once their objects are destroyed.
    struct Seen {
        int contactCount = 0;
        glm::vec3 normal{0.0f};
        glm::vec3 relativeVelocity{0.0f};
        Engine::Collider* thisCollider = nullptr;
        Engine::GameObject* gameObject = nullptr;
    };
    Seen lastEnter;
    // Off by default, so that tests can compare the record with a short list of enters and exits.
    // It applies per instance, although the record is shared.
    bool logStays = false;

private:
    static Seen Snapshot(const Engine::Collision& c) {
        Seen s;
        s.contactCount = c.contactCount();
        // Without contact points the normal stays zero and thisCollider null, since there is no
        // contact 0 to read.
        if (s.contactCount > 0) {
            s.normal = c.GetContact(0).normal;
            s.thisCollider = c.GetContact(0).thisCollider;
        }
        s.relativeVelocity = c.relativeVelocity;
        s.gameObject = c.gameObject();
        return s;
    }
    void Write(const char* what, Engine::Collider* other) {
        std::string callback(what);
        // Matches both TriggerStay and CollisionStay by name.
        if (!logStays && callback.find("Stay") != std::string::npos) return;
        Entries().push_back(gameObject()->name() + ":" + callback + ":" + other->gameObject()->name());
    }
};

class PhysicsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ContactLog::Entries().clear();
    }
    void TearDown() override {
        // Emptied while the platform is still up; whatever the shutdown below may add is cleared
        // by the next SetUp.
        ContactLog::Entries().clear();
        PlatformTest::TearDown();
    }

    // Frames of exactly one fixed step each.
    void Steps(int count) { StepFrames(count, Engine::Time::fixedDeltaTime()); }

    // Position and layer are set before the caller adds a collider or body, so these start in the
    // right place.
    static Engine::GameObject* Make(const std::string& name, const glm::vec3& position, int layer = 0) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    static Engine::BoxCollider* AddBox(Engine::GameObject* go, const glm::vec3& size, bool trigger = false) {
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static Engine::SphereCollider* AddSphere(Engine::GameObject* go, float radius, bool trigger = false) {
        auto* sphere = go->AddComponent<Engine::SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        return sphere;
    }
    // A static floor whose top is at y = 0.
    static Engine::GameObject* Floor(const std::string& name = "Floor") {
        // Sizes are full edge lengths: 1 m of height around y = -0.5 reaches from -1 to 0.
        Engine::GameObject* go = Make(name, {0.0f, -0.5f, 0.0f});
        AddBox(go, {20.0f, 1.0f, 20.0f});
        return go;
    }
    // A dynamic ball of radius 0.5.
    static Engine::Rigidbody* Ball(const std::string& name, const glm::vec3& position) {
        Engine::GameObject* go = Make(name, position);
        AddSphere(go, 0.5f);
        return go->AddComponent<Engine::Rigidbody>();
    }
};

}  // namespace PhysicsTesting

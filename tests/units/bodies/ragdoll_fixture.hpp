#pragma once
// RagdollTest: the three-bone body of tests/fixtures/content_ragdoll
// (templates/three_bones.json): a pelvis (10 kg, box) at 1 m, a spine (8 kg,
// capsule) 0.4 m above it jointed to the pelvis, a head (4 kg, sphere) 0.45
// m above the spine jointed to it, with a "Head_End" node under the head
// and a bone-less "Tail" node under the pelvis. Nodes: pelvis 0, spine 1,
// head 2, tail 3. Frames are whole fixed steps.
#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "units/object_bone.hpp"
#include "units/object_ragdoll.hpp"

namespace Testing {

class RagdollTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_ragdoll");
    }

    void Steps(int count) { StepFrames(count, Engine::Time::fixedDeltaTime()); }

    static Units::ObjectRagdoll* Body(const glm::vec3& position = glm::vec3(0.0f)) {
        Engine::GameObject* source = Engine::Resources::LoadTemplate("three_bones");
        if (source == nullptr) return nullptr;
        Engine::GameObject* body = Engine::Instantiate(source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return body->GetComponent<Units::ObjectRagdoll>();
    }

    static Units::ObjectBone* Bone(Units::ObjectRagdoll& ragdoll, Units::RagdollBoneType type) {
        for (const Engine::Ref<Units::ObjectBone>& bone : ragdoll.Bones())
            if (bone && bone->BoneType() == type) return bone.Get();
        return nullptr;
    }

    // A static floor whose top is at y = 0.
    static void Floor() {
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
    }
};

}  // namespace Testing

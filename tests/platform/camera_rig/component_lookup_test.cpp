// The rig's kept component look-ups (a target's group, the brain's
// rendering camera) and the follow point kept for the look-at: each must
// see components added, removed and destroyed, and targets moved by an
// extension, as a fresh look-up would. Run under the sanitizers.
#include "platform/camera_rig/component_lookup.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/camera_rig/camera_extension.hpp"
#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::CameraRig::CameraExtension;
using Engine::CameraRig::CameraStage;
using Engine::CameraRig::CameraState;
using Engine::CameraRig::CameraTargetGroup;
using Engine::CameraRig::ComponentLookup;
using Engine::CameraRig::VirtualCamera;
using Engine::CameraRig::VirtualCameraBase;
using Testing::ExpectNear;

class ComponentLookupTest : public Testing::CameraRigTest {};

TEST_F(ComponentLookupTest, FindsWhatAFreshLookUpFindsAcrossAddsAndDestructions) {
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    ComponentLookup<CameraTargetGroup> lookup;
    EXPECT_EQ(lookup.Find(*object), nullptr);
    auto* first = object->AddComponent<CameraTargetGroup>();
    EXPECT_EQ(lookup.Find(*object), first);  // added after a miss
    auto* second = object->AddComponent<CameraTargetGroup>();
    EXPECT_EQ(lookup.Find(*object), first);   // the first one still wins
    EXPECT_EQ(lookup.Find(*other), nullptr);  // another object
    auto* elsewhere = other->AddComponent<CameraTargetGroup>();
    EXPECT_EQ(lookup.Find(*other), elsewhere);
    EXPECT_EQ(lookup.Find(*object), first);
    Engine::DestroyImmediate(first);
    EXPECT_EQ(lookup.Find(*object), second);  // the list shrank, then
    Engine::DestroyImmediate(second);
    auto* third = object->AddComponent<CameraTargetGroup>();
    EXPECT_EQ(lookup.Find(*object), third);  // ...grew back to the same length
    Engine::DestroyImmediate(other);         // something else destroyed
    EXPECT_EQ(lookup.Find(*object), third);
    Engine::DestroyImmediate(third);
    EXPECT_EQ(lookup.Find(*object), nullptr);
}

// A camera following and looking at `target` from 10 above it.
class TargetGroupLookupTest : public Testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        target = Engine::GameObject::Create("Target")->transform();
        target->SetPosition({0, 0, 5});
        member = Engine::GameObject::Create("Member")->transform();
        member->SetPosition({4, 0, 5});
        camera = MakeCamera("Follower", 10);
        camera->follow = target;
        camera->lookAt = target;
        camera->body.followOffset = {0, 10, 0};
        camera->body.damping = {0, 0, 0};
    }

    CameraTargetGroup* AddGroup() {
        auto* group = target->gameObject()->AddComponent<CameraTargetGroup>();
        group->AddMember(member, 1, 0);
        return group;
    }

    Engine::Transform* target = nullptr;
    Engine::Transform* member = nullptr;
    VirtualCamera* camera = nullptr;
};

TEST_F(TargetGroupLookupTest, AGroupAddedOrRemovedOnTheTargetIsSeenNextFrame) {
    Step();
    ExpectNear(camera->State().position, {0, 10, 5});
    CameraTargetGroup* group = AddGroup();
    Step();
    ExpectNear(camera->State().position, {4, 10, 5});  // the group's point
    Engine::DestroyImmediate(group);
    Step();
    ExpectNear(camera->State().position, {0, 10, 5});  // the target's own position again
    AddGroup();
    Step();
    ExpectNear(camera->State().position, {4, 10, 5});
    Engine::DestroyImmediate(target->gameObject());  // the target and its group gone
    Step();
    ExpectNear(camera->State().position, {4, 10, 5});  // the camera stays
}

TEST_F(TargetGroupLookupTest, ANewTargetIsLookedUpAfresh) {
    AddGroup();
    Step();
    Engine::Transform* plain = Engine::GameObject::Create("Plain")->transform();
    plain->SetPosition({-3, 0, 0});
    camera->follow = plain;
    camera->lookAt = plain;
    Step();
    ExpectNear(camera->State().position, {-3, 10, 0});
    camera->follow = target;
    camera->lookAt = target;
    Step();
    ExpectNear(camera->State().position, {4, 10, 5});  // back on the group's point
}

// Moves the member of the group at the Body stage.
class MemberMover : public CameraExtension {
public:
    Engine::Transform* member = nullptr;
    void PostPipelineStageCallback(VirtualCameraBase&, CameraStage stage, CameraState&, float) override {
        if (stage == CameraStage::Body) member->SetPosition(member->position() + glm::vec3(0, 0, 10));
    }
};

TEST_F(TargetGroupLookupTest, TheLookAtSeesATargetMovedByAnExtensionAfterTheBody) {
    AddGroup();
    Step();
    auto* mover = camera->gameObject()->AddComponent<MemberMover>();
    mover->member = member;
    Step();
    // The body took the point before the move, the aim the one after it.
    ExpectNear(camera->State().position, {4, 10, 5});
    glm::vec3 toPoint = glm::normalize(glm::vec3(4, 0, 15) - glm::vec3(4, 10, 5));
    ExpectNear(camera->State().rotation * glm::vec3(0, 0, 1), toPoint);
}

TEST_F(ComponentLookupTest, TheBrainFindsItsRenderingCameraAgainAfterItWasReplaced) {
    MakeCamera("A", 10, {1, 2, 3});
    Step();
    ExpectNear(RenderPosition(), {1, 2, 3});
    Engine::DestroyImmediate(render);
    Step();  // no rendering camera: nothing is written, nothing dangles
    render = brain->gameObject()->AddComponent<Engine::Camera>();
    render->fieldOfView = 10;
    Step();
    EXPECT_EQ(brain->OutputCamera(), render);
    EXPECT_FLOAT_EQ(render->fieldOfView, 60);
}

}  // namespace

// The object ragdoll on the three-bone fixture: switching, start-up, the
// reset after a fall, the collision relay, both copies and the content
// checks.
#include <glm/geometric.hpp>

#include "platform/physics/character_joint.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ragdoll_fixture.hpp"
#include "units/bone_child_hierarchy.hpp"

namespace {

using Units::ObjectBone;
using Units::ObjectRagdoll;
using Units::RagdollBoneType;
using Units::SkeletonBoneType;

// Takes a ragdoll of three bones through start-up, switching, falling, reset and copying, then
// checks the authored content behind it. Many tests run one step first, so that the start-up has
// put the bones in their disabled state before anything is switched or moved. The pose saved at
// creation is what the reset and the hierarchy copy go back to, while the ragdoll copy takes the
// pose of the moment. At rest the pelvis stands at height 1, the spine 0.4 above it and the head
// another 0.45, which explains the heights 1.4 and 1.85 in the checks.
class ObjectRagdollTest : public Testing::RagdollTest {};

// Several bones share one part: a forearm counts as its arm, and hip, thigh and knee count as one
// leg. Values outside the named bones, such as 14 and -1, must give None and not fail, as a cast
// integer can hold them.
TEST_F(ObjectRagdollTest, EveryRagdollBoneBelongsToABodyPart) {
    using Units::ObjectBoneTypeExtension::ToSkeleton;
    struct Case {
        RagdollBoneType bone;
        SkeletonBoneType part;
    };
    const Case cases[] = {
        {RagdollBoneType::None, SkeletonBoneType::None},
        {RagdollBoneType::Pelvis, SkeletonBoneType::Body},
        {RagdollBoneType::SpineMid, SkeletonBoneType::Body},
        {RagdollBoneType::Head, SkeletonBoneType::Head},
        {RagdollBoneType::LeftArm, SkeletonBoneType::LeftArm},
        {RagdollBoneType::LeftForearm, SkeletonBoneType::LeftArm},
        {RagdollBoneType::RightArm, SkeletonBoneType::RightArm},
        {RagdollBoneType::RightForearm, SkeletonBoneType::RightArm},
        {RagdollBoneType::LeftHip, SkeletonBoneType::LeftLeg},
        {RagdollBoneType::LeftThigh, SkeletonBoneType::LeftLeg},
        {RagdollBoneType::LeftKnee, SkeletonBoneType::LeftLeg},
        {RagdollBoneType::RightHip, SkeletonBoneType::RightLeg},
        {RagdollBoneType::RightThigh, SkeletonBoneType::RightLeg},
        {RagdollBoneType::RightKnee, SkeletonBoneType::RightLeg},
        {static_cast<RagdollBoneType>(14), SkeletonBoneType::None},
        {static_cast<RagdollBoneType>(-1), SkeletonBoneType::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ToSkeleton(c.bone), c.part) << static_cast<int>(c.bone);
}

TEST_F(ObjectRagdollTest, ARagdollStartsDisabledWithKinematicBonesAndNoColliders) {
    ObjectRagdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    // The start-up runs in this step; the state checked below is the one it leaves.
    Steps(1);
    EXPECT_FALSE(ragdoll->IsRagdollEnabled());
    for (const auto& bone : ragdoll->Bones()) {
        EXPECT_TRUE(bone->IsInitialized());
        EXPECT_TRUE(bone->Body()->isKinematic);
        EXPECT_FALSE(bone->Body()->useGravity);
        EXPECT_FALSE(bone->MainCollider()->enabled());
    }
    ObjectBone* spine = Bone(*ragdoll, RagdollBoneType::SpineMid);
    EXPECT_EQ(spine->StartLocalPosition(), glm::vec3(0.0f, 0.4f, 0.0f)) << "saved at creation";
    EXPECT_EQ(ragdoll->GetBone(RagdollBoneType::Head), Bone(*ragdoll, RagdollBoneType::Head)->Body());
    // A bone the body lacks gives null, so callers of GetBone must check the result.
    EXPECT_EQ(ragdoll->GetBone(RagdollBoneType::LeftKnee), nullptr);

    // The animator moves kinematic bones; nothing falls.
    Steps(50);
    // The pelvis height of 1 plus the spine's 0.4. Had a bone been left non-kinematic, 50 steps
    // would have moved it.
    EXPECT_NEAR(spine->transform()->position().y, 1.4f, 1e-5f);
}

// When both flags are set, enabling wins, as the first case shows.
TEST_F(ObjectRagdollTest, TheStartUpFlagsDecideTheFirstState) {
    struct Case {
        bool enableOnStart, disableOnStart;
        bool enabled, kinematic;
    };
    // With both flags off the bones keep the disabled state they set
    // themselves at creation, and the ragdoll reports not enabled.
    const Case cases[] = {{true, true, true, false}, {false, true, false, true}, {false, false, false, true}};
    for (const Case& c : cases) {
        Engine::GameObject* source = Engine::Resources::LoadTemplate("three_bones");
        ASSERT_NE(source, nullptr);
        // The flags are set on an instance, so the template that the next case loads keeps its own
        // values.
        Engine::GameObject* copy = Engine::Instantiate(source);
        auto* ragdoll = copy->GetComponent<ObjectRagdoll>();
        // The flags are template data: set on a fresh copy before its Start.
        struct Access : ObjectRagdoll {
            static void Set(ObjectRagdoll& r, bool enable, bool disable) {
                static_cast<Access&>(r).isEnableOnStart = enable;
                static_cast<Access&>(r).shouldDisableOnStart = disable;
            }
        };
        Access::Set(*ragdoll, c.enableOnStart, c.disableOnStart);
        Steps(1);
        EXPECT_EQ(ragdoll->IsRagdollEnabled(), c.enabled) << c.enableOnStart << c.disableOnStart;
        EXPECT_EQ(ragdoll->GetBone(RagdollBoneType::Pelvis)->isKinematic, c.kinematic)
            << c.enableOnStart << c.disableOnStart;
        Engine::DestroyImmediate(copy);
    }
}

TEST_F(ObjectRagdollTest, ARagdollSwitchedBeforeItsStartKeepsThatState) {
    // Made and enabled in one frame (a unit killed as it spawns): its start
    // does not undo the fall.
    ObjectRagdoll* ragdoll = Body();
    // No step has run yet, so the start-up comes after this call. If it applied its own state
    // regardless, the pelvis would be kinematic again after the step.
    ragdoll->EnableRagdoll();
    Steps(1);
    EXPECT_TRUE(ragdoll->IsRagdollEnabled());
    EXPECT_FALSE(ragdoll->GetBone(RagdollBoneType::Pelvis)->isKinematic);
}

// Repeated calls must do nothing. A second enable would otherwise stop a body in mid-fall, and a
// second disable would write over bones that other code has changed.
TEST_F(ObjectRagdollTest, SwitchingIsIdempotent) {
    ObjectRagdoll* ragdoll = Body({0.0f, 3.0f, 0.0f});
    Steps(1);
    ragdoll->EnableRagdoll();
    Steps(20);
    Engine::Rigidbody* pelvis = ragdoll->GetBone(RagdollBoneType::Pelvis);
    EXPECT_FALSE(pelvis->isKinematic);
    EXPECT_TRUE(Bone(*ragdoll, RagdollBoneType::Pelvis)->MainCollider()->enabled());
    float falling = pelvis->velocity().y;
    // The pelvis must already be moving fast, or the velocity check after the second enable could
    // not tell a kept speed from one set to zero.
    EXPECT_LT(falling, -1.0f);
    ragdoll->EnableRagdoll();  // no second zeroing of the velocities
    EXPECT_EQ(pelvis->velocity().y, falling);

    ragdoll->DisableRagdoll();
    EXPECT_TRUE(pelvis->isKinematic);
    pelvis->isKinematic = false;  // a bone changed behind the ragdoll's back
    ragdoll->DisableRagdoll();    // is left alone: the ragdoll is disabled already
    EXPECT_FALSE(pelvis->isKinematic);
}

TEST_F(ObjectRagdollTest, AfterAFallTheResetPutsEveryBoneBackAtRest) {
    Floor();
    ObjectRagdoll* ragdoll = Body();
    int collisions = 0;
    Engine::Subscription relay = ragdoll->OnCollision.Subscribe([&] { ++collisions; });
    Steps(1);
    ragdoll->EnableRagdoll();
    ragdoll->AddForce({2.0f, 0.0f, 0.0f});
    Steps(100);
    ObjectBone* head = Bone(*ragdoll, RagdollBoneType::Head);
    EXPECT_LT(head->transform()->position().y, 1.0f) << "the body fell";
    EXPECT_GT(collisions, 0) << "the bones' collisions are relayed";

    // The bones go back to their saved pose while still simulated, and the disable after that
    // holds them there.
    ragdoll->ResetBones();
    ragdoll->DisableRagdoll();
    for (const auto& bone : ragdoll->Bones()) {
        EXPECT_EQ(bone->transform()->localPosition(), bone->StartLocalPosition());
        // The angles are read back from a rotation, so they match only within a small tolerance,
        // while the positions are expected to be exact.
        EXPECT_LT(glm::length(bone->transform()->localEulerAngles() - bone->StartLocalEulerAngles()), 1e-3f);
        EXPECT_EQ(bone->Body()->centerOfMass(), bone->SavedCenterOfMass());
    }
    // 1 + 0.4 + 0.45. The loop above compares local values only; the world height shows that the
    // whole chain stands where it began.
    EXPECT_NEAR(head->transform()->position().y, 1.85f, 1e-5f);
    Steps(10);
    EXPECT_NEAR(head->transform()->position().y, 1.85f, 1e-5f) << "disabled again, it stays";
    ragdoll->EnableRagdoll();
    Steps(1);
    // One step of gravity adds only a little downward speed. A value below -0.5 would mean that
    // speed from the earlier fall had survived the reset.
    EXPECT_GT(ragdoll->GetBone(RagdollBoneType::Head)->velocity().y, -0.5f) << "enabled at rest";
}

// The handler destroys the ragdoll while the ragdoll is still raising the event from one of its
// own bones. Code that runs after the event must therefore not touch the object again.
TEST_F(ObjectRagdollTest, ARagdollDestroyedByItsOwnCollisionRelayIsSafe) {
    Floor();
    ObjectRagdoll* ragdoll = Body();
    // The reference turns false once the object is destroyed. The handler uses that to destroy it
    // only once, however many collisions follow, and the final check reads it too.
    Engine::Ref<Engine::GameObject> body(ragdoll->gameObject());
    Engine::Subscription relay = ragdoll->OnCollision.Subscribe([&] {
        if (body) Engine::DestroyImmediate(body.Get());
    });
    Steps(1);
    ragdoll->EnableRagdoll();
    Steps(100);
    EXPECT_FALSE(body);
}

// Indices are given to a node, then to all below it, then to its next sibling: Head, under Spine,
// gets 2 before Tail, Spine's sibling, gets 3. Tail counts although it is no bone, so three bones
// make four entries.
TEST_F(ObjectRagdollTest, TheNodeMapFollowsTheTreeDepthFirst) {
    ObjectRagdoll* ragdoll = Body();
    const auto& map = ragdoll->TransformsByBoneHierarchyIndex();
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(0)->gameObject()->name(), "Pelvis");
    EXPECT_EQ(map.at(1)->gameObject()->name(), "Spine");
    EXPECT_EQ(map.at(2)->gameObject()->name(), "Head");
    EXPECT_EQ(map.at(3)->gameObject()->name(), "Tail");
    // The addresses are compared: a second call must return the same map, so a reference to it
    // stays good between calls.
    EXPECT_EQ(&ragdoll->TransformsByBoneHierarchyIndex(), &map) << "built once";
}

// One set of bones to copy and what the copy must hold. The flag in EnabledBoneInfo tells an
// affected bone from one that is only carried along: the latter gets no collider and a tenth of
// the mass, 0.4 for the head in place of 4. The expected bones are listed in the order of the
// copy's Bones().
struct CopyCase {
    const char* name;
    std::map<RagdollBoneType, ObjectRagdoll::EnabledBoneInfo> applied;
    struct Expected {
        RagdollBoneType type;
        float mass;
        bool collider;
        const char* connectedTo;  // the object of the joint's connected body, or null for no joint
    };
    std::vector<Expected> bones;
};

// A joint goes to the nearest ancestor that is itself copied. With pelvis and head chosen, the
// head skips the spine and joins the pelvis; with the head alone there is nothing above it to
// join, so it gets no joint.
TEST_F(ObjectRagdollTest, ARagdollCopyGetsTheAppliedBonesWithJointsToTheNearestCopiedAncestor) {
    using E = ObjectRagdoll::EnabledBoneInfo;
    const CopyCase cases[] = {
        {"spine and an unaffected head",
         {{RagdollBoneType::SpineMid, E{true}}, {RagdollBoneType::Head, E{false}}},
         {{RagdollBoneType::SpineMid, 8.0f, true, nullptr}, {RagdollBoneType::Head, 0.4f, false, "Spine"}}},
        {"pelvis and head: the spine is skipped",
         {{RagdollBoneType::Pelvis, E{true}}, {RagdollBoneType::Head, E{true}}},
         {{RagdollBoneType::Pelvis, 10.0f, true, nullptr}, {RagdollBoneType::Head, 4.0f, true, "Pelvis"}}},
        {"the head alone has nothing to join",
         {{RagdollBoneType::Head, E{true}}},
         {{RagdollBoneType::Head, 4.0f, true, nullptr}}},
    };
    ObjectRagdoll* ragdoll = Body({1.0f, 0.0f, 0.0f});
    Steps(1);
    // 0.5 differs from the saved 0.4, so the pose check at the end of the loop can tell the
    // current pose from the rest pose.
    Bone(*ragdoll, RagdollBoneType::SpineMid)
        ->transform()
        ->SetLocalPosition({0.0f, 0.5f, 0.0f});  // a pose of the moment
    for (const CopyCase& c : cases) {
        std::unordered_map<Engine::Transform*, int> indices;
        // The call fills the index map, which starts empty for each case so that transforms of a
        // destroyed copy do not linger in it.
        ObjectRagdoll* copy = ragdoll->CreateRagdollCopy(c.applied, indices, true, true);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->gameObject()->name(), "Body(Clone)_ragdoll") << c.name;
        EXPECT_EQ(copy->transform()->position(), glm::vec3(1.0f, 0.0f, 0.0f)) << c.name;
        // The copy carries no authored node tree, so its nodes are identified through the index
        // map.
        EXPECT_EQ(copy->BoneChildHierarchyRoot(), nullptr) << c.name;
        ASSERT_EQ(indices.size(), 4u) << c.name << ": every node, bone or not";
        ASSERT_EQ(copy->Bones().size(), c.bones.size()) << c.name;
        for (std::size_t i = 0; i < c.bones.size(); ++i) {
            const ObjectBone& bone = *copy->Bones()[i];
            const auto& expected = c.bones[i];
            EXPECT_EQ(bone.BoneType(), expected.type) << c.name;
            auto& mutableBone = const_cast<ObjectBone&>(bone);
            ASSERT_NE(mutableBone.Body(), nullptr) << c.name;
            EXPECT_FLOAT_EQ(mutableBone.Body()->mass, expected.mass) << c.name;
            EXPECT_EQ(mutableBone.MainCollider() != nullptr, expected.collider) << c.name;
            Engine::CharacterJoint* joint = mutableBone.Joint();
            if (expected.connectedTo == nullptr) {
                EXPECT_EQ(joint, nullptr) << c.name;
            } else {
                ASSERT_NE(joint, nullptr) << c.name;
                EXPECT_EQ(joint->connectedBody->gameObject()->name(), expected.connectedTo) << c.name;
                EXPECT_EQ(joint->highTwistLimit.limit, 20.0f) << c.name << ": the limits are copied";
            }
            // The index is that of the node in the source tree, not the place in the copy's bone
            // list. The head stays 2 even when it is the only bone copied.
            EXPECT_EQ(indices.at(const_cast<Engine::Transform*>(bone.transform())),
                      bone.BoneType() == RagdollBoneType::Pelvis     ? 0
                      : bone.BoneType() == RagdollBoneType::SpineMid ? 1
                                                                     : 2)
                << c.name;
        }
        // Copied with the current local poses.
        bool found = false;
        // The map is keyed by transform, so finding the node with index 1, the spine, means
        // searching the values. It is there even when the spine was not copied as a bone.
        for (const auto& [transform, index] : indices)
            if (index == 1) {
                EXPECT_EQ(transform->localPosition(), glm::vec3(0.0f, 0.5f, 0.0f)) << c.name;
                found = true;
            }
        EXPECT_TRUE(found) << c.name;
        Engine::DestroyImmediate(copy->gameObject());
    }
}

// A head left kinematic would stay at 6.85 and hold the spine up through the joint. It must be
// simulated as well, though it is marked as unaffected.
TEST_F(ObjectRagdollTest, AnUnaffectedCopiedBoneHangsOnItsJointInsteadOfPinningTheCopy) {
    ObjectRagdoll* ragdoll = Body({0.0f, 5.0f, 0.0f});
    Steps(1);
    std::unordered_map<Engine::Transform*, int> indices;
    using E = ObjectRagdoll::EnabledBoneInfo;
    ObjectRagdoll* copy = ragdoll->CreateRagdollCopy(
        {{RagdollBoneType::SpineMid, E{true}}, {RagdollBoneType::Head, E{false}}}, indices, true, false);
    Steps(1);
    EXPECT_FALSE(copy->IsRagdollEnabled());
    Engine::Rigidbody* head = copy->GetBone(RagdollBoneType::Head);
    Engine::Rigidbody* spine = copy->GetBone(RagdollBoneType::SpineMid);
    // The body stands at 5 and the head 1.85 above it; the spine starts at 6.4 in the same way.
    EXPECT_NEAR(head->transform()->position().y, 6.85f, 1e-4f);
    copy->EnableRagdoll();
    Steps(25);
    EXPECT_LT(head->transform()->position().y, 6.85f - 1.0f) << "the unaffected head falls";
    EXPECT_LT(spine->transform()->position().y, 6.4f - 1.0f);
    // Head and spine are 0.45 apart at rest, so the limit leaves 0.15 for the joint to give while
    // falling.
    EXPECT_LT(glm::length(head->transform()->position() - spine->transform()->position()), 0.6f)
        << "and stays on its joint";
}

TEST_F(ObjectRagdollTest, AHierarchyCopyIsTheRestPoseAsBareTransforms) {
    ObjectRagdoll* ragdoll = Body({0.0f, 2.0f, 0.0f});
    Steps(1);
    // Moves the head off its saved pose, so that a copy taken from the current pose would fail the
    // checks below.
    Bone(*ragdoll, RagdollBoneType::Head)->transform()->SetLocalPosition({0.3f, 0.3f, 0.0f});
    std::map<RagdollBoneType, Engine::Ref<Engine::Transform>> bones;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    // The renderer and the bone map are filled in by the call; only the root is returned.
    Engine::Transform* root = ragdoll->CreateHierarchyCopy(renderer, false, bones);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "Body(Clone)_hierarchy");
    EXPECT_EQ(root->position(), glm::vec3(0.0f, 2.0f, 0.0f));
    ASSERT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones.at(RagdollBoneType::Head)->localPosition(), glm::vec3(0.0f, 0.45f, 0.0f)) << "the saved pose";
    EXPECT_NEAR(bones.at(RagdollBoneType::Head)->position().y, 2.0f + 1.0f + 0.4f + 0.45f, 1e-5f);
    EXPECT_EQ(root->childCount(), 1);
    Engine::Transform* pelvis = root->GetChild(0);
    EXPECT_EQ(pelvis->gameObject()->name(), "Pelvis");
    EXPECT_EQ(pelvis->childCount(), 3) << "spine, tail and the mesh; the head's _end node is not in the tree";
    ASSERT_NE(renderer, nullptr);
    // The renderer's local offset means the same in the copy only under the matching parent.
    EXPECT_EQ(renderer->transform()->parent(), pelvis) << "under the copy of the mesh's parent";
    EXPECT_EQ(renderer->rootBone.Get(), pelvis);
    ASSERT_EQ(renderer->bones.size(), 3u);
    // Vertex weights name bones by their place in this list, so the order has to match the source:
    // the head stays third.
    EXPECT_EQ(renderer->bones[2].Get(), bones.at(RagdollBoneType::Head).Get());
    EXPECT_EQ(renderer->sharedMesh.Get(), nullptr) << "the mesh is not copied unless asked";
    // The copied nodes carry no physics and no bone component, so nothing in them can fall or
    // collide.
    for (const auto& [type, transform] : bones) {
        EXPECT_EQ(transform->gameObject()->GetComponent<Engine::Rigidbody>(), nullptr);
        EXPECT_EQ(transform->gameObject()->GetComponent<Engine::Collider>(), nullptr);
        EXPECT_EQ(transform->gameObject()->GetComponent<ObjectBone>(), nullptr);
    }
}

// Both mistakes must stop the load itself, with an error that names the file and the repeated
// value.
TEST_F(ObjectRagdollTest, RepeatedBoneTypesAndNodeIndicesAreContentErrorsOfTheTemplate) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"repeated_type", "the bone type SpineMid is used by more than one bone"},
        {"repeated_index", "the bone index 1 is used by more than one node"},
    };
    for (const Case& c : cases) {
        try {
            Engine::Resources::LoadTemplate(c.file);
            // Reached only when the load did not throw. Without it the case would pass with no
            // check made at all.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Engine::ContentError& e) {
            // The error gives the path built from the template's name, such as
            // templates/repeated_type.json. The message is searched for as a part of the text, so
            // other words may stand around it.
            EXPECT_EQ(e.file(), std::string("templates/") + c.file + ".json");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ObjectRagdollTest, TheSampleHumanoidFallsInOnePiece) {
    // The content root has to change before the load, which would otherwise look for the sample
    // model in the fixture's content.
    Engine::Resources::SetContentRoot(Testing::ContentDir());
    Floor();
    Engine::GameObject* source = Engine::Resources::LoadTemplate("units/ZombieModel");
    ASSERT_NE(source, nullptr);
    auto* ragdoll = Engine::Instantiate(source)->GetComponent<ObjectRagdoll>();
    ASSERT_EQ(ragdoll->Bones().size(), 13u);
    EXPECT_EQ(ragdoll->TransformsByBoneHierarchyIndex().size(), 13u);
    Steps(1);
    ragdoll->EnableRagdoll();
    ragdoll->AddForce({1.5f, 0.0f, 0.5f});
    Steps(150);
    for (const auto& bone : ragdoll->Bones()) {
        Engine::CharacterJoint* joint = bone->Joint();
        // A bone without a joint, such as the root of the body, has nothing to hold to.
        if (joint == nullptr) continue;
        EXPECT_TRUE(joint->IsActing()) << bone->gameObject()->name();
        // Both anchors are taken to world space, each through its own body. They are one point
        // while the joint holds, so the distance between them is how far it has stretched.
        glm::vec3 here = bone->transform()->TransformPoint(joint->anchor);
        glm::vec3 there = joint->connectedBody->transform()->TransformPoint(joint->connectedAnchor);
        EXPECT_LT(glm::length(here - there), 0.05f) << bone->gameObject()->name() << " holds to its parent";
    }
    float pelvis = ragdoll->GetBone(RagdollBoneType::Pelvis)->transform()->position().y;
    EXPECT_LT(pelvis, 0.4f) << "it lies on the floor";
    // Together with the limit above, this shows a body that lies on the floor and has not sunk
    // through it.
    EXPECT_GT(pelvis, 0.0f);
}

// Only the head is copied as a bone, yet the renderer needs all three transforms. It gets them
// because every node of the tree is copied, whether or not it becomes a bone.
TEST_F(ObjectRagdollTest, ARagdollCopyHasItsOwnRendererOnTheCopiedBones) {
    ObjectRagdoll* ragdoll = Body();
    Steps(1);
    Engine::SkinnedMeshRenderer* source = ragdoll->ConnectedMesh();
    ASSERT_NE(source, nullptr);
    for (bool copyMesh : {true, false}) {
        std::unordered_map<Engine::Transform*, int> indices;
        ObjectRagdoll* copy = ragdoll->CreateRagdollCopy({{RagdollBoneType::Head, {true}}}, indices, true, copyMesh);
        Engine::SkinnedMeshRenderer* renderer = copy->ConnectedMesh();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer, source);
        EXPECT_EQ(renderer->gameObject()->name(), "BodyMesh");
        // The offset of -1 cancels the pelvis height of 1, so the mesh sits at the origin of the
        // body.
        EXPECT_EQ(renderer->transform()->localPosition(), glm::vec3(0.0f, -1.0f, 0.0f));
        ASSERT_EQ(renderer->bones.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_NE(renderer->bones[i].Get(), nullptr);
            // In this body, places 0 to 2 of the renderer's list are also the tree indices of
            // pelvis, spine and head. The lookup would throw if the list still pointed at the
            // source's transforms, which are not in the map.
            EXPECT_EQ(indices.at(renderer->bones[i].Get()), static_cast<int>(i)) << "bone " << i;
            EXPECT_EQ(renderer->bones[i]->gameObject()->name(), source->bones[i]->gameObject()->name());
        }
        EXPECT_EQ(renderer->rootBone.Get(), renderer->transform()->parent());
        EXPECT_EQ(renderer->localBounds.extents, source->localBounds.extents);
        // Without the mesh the renderer is still made, with its bones and bounds, and only the
        // mesh and the materials are left empty.
        EXPECT_EQ(renderer->sharedMesh.Get(), copyMesh ? source->sharedMesh.Get() : nullptr);
        EXPECT_EQ(renderer->sharedMaterials.size(), copyMesh ? 1u : 0u);
        Engine::DestroyImmediate(copy->gameObject());
    }
}

// Runs the tool over a tree that was authored already and expects the same values back, so running
// it again on finished content changes nothing.
TEST_F(ObjectRagdollTest, TheAuthoringToolWritesTheAuthoredTree) {
    ObjectRagdoll* ragdoll = Body();
    struct Node {
        std::string name;
        int index, meshIndex;
        bool parent, root;
        std::vector<std::string> children;
        glm::vec3 position;
        // Compares every field, the floats exactly: the tool has to write back the same values,
        // not close ones.
        bool operator==(const Node&) const = default;
    };
    // The stack makes the walk visit the last child first. That does no harm, since both snapshots
    // use the same walk and each node also records the order of its children.
    auto snapshot = [&] {
        std::vector<Node> nodes;
        std::vector<Units::BoneChildHierarchy*> stack{ragdoll->BoneChildHierarchyRoot()};
        while (!stack.empty()) {
            Units::BoneChildHierarchy* n = stack.back();
            stack.pop_back();
            Node node{n->gameObject()->name(), n->boneIndex, n->boneIndexInSkinnedMesh, n->isMeshParent,
                      n->isMeshRootBone,       {},           n->startLocalPosition};
            for (const auto& c : n->childrens) {
                node.children.push_back(c->gameObject()->name());
                stack.push_back(c.Get());
            }
            // The link must point to the bone on the same object; for a node without a bone, such
            // as Tail, both sides are null.
            EXPECT_EQ(n->objectBone.Get(), n->gameObject()->GetComponent<ObjectBone>()) << node.name;
            nodes.push_back(node);
        }
        return nodes;
    };
    std::vector<Node> authored = snapshot();
    // Something the tool must also leave out: an "_END" node in capitals.
    Engine::GameObject* tip = Engine::GameObject::Create("Tail_END");
    // Index 3 is Tail. The node is added after the first snapshot, so if the tool took it in, the
    // two snapshots would differ.
    tip->transform()->SetParent(ragdoll->TransformsByBoneHierarchyIndex().at(3).Get(), false);
    int index = 0;
    ragdoll->BoneChildHierarchyRoot()->FindChildsEditor(ragdoll->ConnectedMesh(), index);
    // The counter ends on the last index given, not on the number of nodes: four nodes get 0 to 3.
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(snapshot() == authored);
    EXPECT_EQ(tip->GetComponent<Units::BoneChildHierarchy>(), nullptr);

    // Without a mesh nothing is a mesh bone.
    index = 0;
    ragdoll->BoneChildHierarchyRoot()->FindChildsEditor(nullptr, index);
    for (const Node& node : snapshot()) {
        EXPECT_EQ(node.meshIndex, -1) << node.name;
        EXPECT_FALSE(node.parent || node.root) << node.name;
    }
}

// The whole name is compared without regard to case, and the side follows a dot: forearm.L and
// Knee.r are found. Knee_r and a name with a trailing space give None, but the component links are
// still filled in.
TEST_F(ObjectRagdollTest, LinksAreFoundAndTheBoneTypeTakenFromTheName) {
    struct Case {
        const char* name;
        RagdollBoneType type;
    };
    const Case cases[] = {{"Pelvis", RagdollBoneType::Pelvis},         {"SPINEMID", RagdollBoneType::SpineMid},
                          {"forearm.L", RagdollBoneType::LeftForearm}, {"Knee.r", RagdollBoneType::RightKnee},
                          {"Knee_r", RagdollBoneType::None},           {"pelvis ", RagdollBoneType::None}};
    for (const Case& c : cases) {
        Engine::GameObject* go = Engine::GameObject::Create(c.name);
        auto* collider = go->AddComponent<Engine::SphereCollider>();
        auto* body = go->AddComponent<Engine::Rigidbody>();
        auto* bone = go->AddComponent<ObjectBone>();
        // The links come from components on the same object, so these have to be added before the
        // call. No joint was added, and its link stays null.
        bone->FindLinks();
        EXPECT_EQ(bone->BoneType(), c.type) << c.name;
        EXPECT_EQ(bone->MainCollider(), collider);
        EXPECT_EQ(bone->Body(), body);
        EXPECT_EQ(bone->Joint(), nullptr);
    }
}

}  // namespace

// Collider.ClosestPoint for boxes, spheres, capsules and convex meshes,
// posed, rotated and scaled; points inside; concave meshes. Collider.bounds
// of each shape, posed the same ways.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/quaternion.hpp"

namespace Testing {
namespace {

class ClosestPointTest : public PlatformTest {
public:
    // Poses the object fully before the collider is added, so the component starts on its final
    // transform. Shape fields such as size or radius are left at their defaults for the caller to
    // set. The default rotation is the identity, as glm takes w first.
    template <class T>
    T* Make(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
            const glm::vec3& scale = glm::vec3(1)) {
        auto* go = Engine::GameObject::Create("Shape");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        go->transform()->SetLocalScale(scale);
        return go->AddComponent<T>();
    }
    // A unit cube of eight corners, centred on the origin.
    static void Cube(Engine::MeshCollider& mesh, float half) {
        std::vector<glm::vec3> v;
        for (float x : {-half, half})
            for (float y : {-half, half})
                for (float z : {-half, half}) v.emplace_back(x, y, z);
        // A single triangle is enough here, as the hull and the bounds are expected to come from
        // all eight vertices and not from the faces. The edge length is twice the half given, so
        // 0.5 makes the unit cube.
        mesh.SetMesh(v, {0, 1, 2});
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ClosestPointTest, SpheresScaleByTheirLargestAxis) {
    auto* sphere = Make<Engine::SphereCollider>(glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), glm::vec3(1, 2, 1));
    // The radius grows by the largest scale, 0.5 * 2 = 1, and the centre lands at (1, 2, 0). From
    // (5, 2, 0) the nearest surface point is therefore at x 1 + 1 = 2.
    sphere->radius = 0.5f;
    sphere->center = glm::vec3(0, 1, 0);  // scaled: 2 up
    ExpectNear(sphere->ClosestPoint(glm::vec3(5, 2, 0)), glm::vec3(2, 2, 0));
    ExpectNear(sphere->ClosestPoint(glm::vec3(1.2f, 2, 0)), glm::vec3(1.2f, 2, 0));  // inside: the point itself
}

TEST_F(ClosestPointTest, BoxesClampInTheirOwnFrame) {
    auto* box = Make<Engine::BoxCollider>(glm::vec3(0, 0, 0), Engine::Quaternion::AngleAxis(90, glm::vec3(0, 1, 0)),
                                          glm::vec3(2, 1, 1));
    box->size = glm::vec3(1, 1, 1);  // 2 x 1 x 1, turned: 1 along x, 2 along z
    ExpectNear(box->ClosestPoint(glm::vec3(3, 0, 0)), glm::vec3(0.5f, 0, 0));
    ExpectNear(box->ClosestPoint(glm::vec3(0, 0, 3)), glm::vec3(0, 0, 1));
    // Outside on all three axes, so each one clamps and the answer is the corner. The point in the
    // next check is inside and comes back unchanged.
    ExpectNear(box->ClosestPoint(glm::vec3(2, 2, 2)), glm::vec3(0.5f, 0.5f, 1));
    ExpectNear(box->ClosestPoint(glm::vec3(0.1f, 0.2f, 0.3f)), glm::vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(ClosestPointTest, CapsulesMeasureFromTheirAxisSegment) {
    auto* capsule = Make<Engine::CapsuleCollider>(glm::vec3(0, 0, 0));
    capsule->center = glm::vec3(0, 1, 0);
    capsule->radius = 0.5f;
    capsule->height = 2;  // segment from y 0.5 to 1.5
    ExpectNear(capsule->ClosestPoint(glm::vec3(3, 1, 0)), glm::vec3(0.5f, 1, 0));
    // Straight above, the answer is the tip of the cap: the segment's end at 1.5 plus the radius
    // 0.5.
    ExpectNear(capsule->ClosestPoint(glm::vec3(0, 5, 0)), glm::vec3(0, 2, 0));
    ExpectNear(capsule->ClosestPoint(glm::vec3(0, 1.2f, 0.1f)), glm::vec3(0, 1.2f, 0.1f));
    capsule->direction = 0;  // along x
    // The segment now runs from x -0.5 to 0.5 at y 1, which puts the tip at x 1.
    ExpectNear(capsule->ClosestPoint(glm::vec3(5, 1, 0)), glm::vec3(1, 1, 0));
}

TEST_F(ClosestPointTest, ConvexMeshesUseTheHullOfTheirVertices) {
    auto* mesh = Make<Engine::MeshCollider>(glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0), glm::vec3(2, 1, 1));
    mesh->convex = true;
    // With the scale and the position the hull spans x -1 to 1, y 0.5 to 1.5 and z -0.5 to 0.5.
    Cube(*mesh, 0.5f);
    ExpectNear(mesh->ClosestPoint(glm::vec3(5, 1, 0)), glm::vec3(1, 1, 0));
    // Only y is out of range, so z 0.2 is kept: the answer lies within a face and is not merely
    // the nearest vertex.
    ExpectNear(mesh->ClosestPoint(glm::vec3(0, 5, 0.2f)), glm::vec3(0, 1.5f, 0.2f));
    ExpectNear(mesh->ClosestPoint(glm::vec3(3, 3, 3)), glm::vec3(1, 1.5f, 0.5f));
    ExpectNear(mesh->ClosestPoint(glm::vec3(0.2f, 1.1f, 0)), glm::vec3(0.2f, 1.1f, 0));
    Cube(*mesh, 1);  // a changed mesh builds its hull again
    // Half-size 1 times the x scale 2; the hull built for the earlier cube would still give 1.
    ExpectNear(mesh->ClosestPoint(glm::vec3(5, 1, 0)), glm::vec3(2, 1, 0));
}

TEST_F(ClosestPointTest, AConcaveMeshHasNoAnswerUnlessItIsOnARigidbody) {
    auto* mesh = Make<Engine::MeshCollider>(glm::vec3(0));
    Cube(*mesh, 0.5f);
    glm::vec3 far(4, 0, 0);
    // Having no answer means getting the query point back unchanged. The call is made twice so
    // that the log count can show that the second one stays silent.
    EXPECT_EQ(mesh->ClosestPoint(far), far);
    EXPECT_EQ(mesh->ClosestPoint(far), far);
    EXPECT_EQ(CountLogsContaining("concave mesh collider"), 1) << "one error per collider";
    mesh->gameObject()->AddComponent<Engine::Rigidbody>()->useGravity = false;
    // The same collider now answers by its hull, without convex being set by the test.
    ExpectNear(mesh->ClosestPoint(far), glm::vec3(0.5f, 0, 0));
    auto* empty = Make<Engine::MeshCollider>(glm::vec3(0));
    empty->convex = true;
    // A convex mesh without vertices has no hull either and also hands the point back.
    EXPECT_EQ(empty->ClosestPoint(far), far);
}

// The world box around each shape: turned, scaled, and off its centre.
TEST_F(ClosestPointTest, TheBoundsHoldTheShapeAsPosedAndScaled) {
    const glm::quat turned = Engine::Quaternion::AngleAxis(90, glm::vec3(0, 1, 0));
    auto* box = Make<Engine::BoxCollider>(glm::vec3(1, 2, 3), turned, glm::vec3(2, 1, 1));
    box->size = glm::vec3(1, 1, 4);  // 2 x 1 x 4, turned: 4 along x, 2 along z
    ExpectNear(box->bounds().center, glm::vec3(1, 2, 3));
    // The scale applies in the box's own frame before the turn, so the local length of 4 along z
    // ends up along world x. Here size() is the full extent, not half of it.
    ExpectNear(box->bounds().size(), glm::vec3(4, 1, 2));

    auto* sphere = Make<Engine::SphereCollider>(glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0), glm::vec3(1, 3, 2));
    sphere->radius = 0.5f;
    sphere->center = glm::vec3(0, 1, 0);
    // The centre moves by the scale of its own axis, 1 * 3 = 3, while the radius takes the largest
    // scale, 0.5 * 3 = 1.5, which gives 3 across on each axis. The z scale of 2 plays no part.
    ExpectNear(sphere->bounds().center, glm::vec3(0, 3, 0));
    ExpectNear(sphere->bounds().size(), glm::vec3(3, 3, 3));

    auto* capsule = Make<Engine::CapsuleCollider>(glm::vec3(0, 0, 0));
    capsule->direction = 0;
    capsule->radius = 0.5f;
    capsule->height = 3.0f;
    // The height counts the caps, so it is the whole length along the chosen axis; the other two
    // axes get the diameter.
    ExpectNear(capsule->bounds().size(), glm::vec3(3, 1, 1));
    capsule->height = 0.2f;  // never shorter than its two caps
    ExpectNear(capsule->bounds().size(), glm::vec3(1, 1, 1));

    auto* mesh = Make<Engine::MeshCollider>(glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0), glm::vec3(2, 2, 2));
    Cube(*mesh, 0.5f);
    // Half-size 0.5 times scale 2 is 1 on each side of the position at x 10. Unlike ClosestPoint,
    // the bounds need neither a convex mesh nor a rigidbody.
    ExpectNear(mesh->bounds().min(), glm::vec3(9, -1, -1));
    ExpectNear(mesh->bounds().max(), glm::vec3(11, 1, 1));
    mesh->SetMesh({}, {});
    // An emptied mesh shrinks to a point at the object's position; neither the old box nor the
    // world origin may remain.
    ExpectNear(mesh->bounds().center, glm::vec3(10, 0, 0));
    ExpectNear(mesh->bounds().size(), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace Testing

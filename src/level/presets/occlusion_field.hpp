#pragma once
// OcclusionField: which registered objects lie in the area that the game
// camera sees on the ground, so that enemy presets spawn as they come into
// view and damage zones work near the view. A scene singleton.
//
// The field is an axis-aligned box on the plane y = yWorldPosition.
// Initialize fits it to the camera's view: the rays through the viewport's
// four corners meet the plane at four points; the box's centre is the
// middle of their x and z extent, kept as an offset from the camera
// (occlusionCenter), and its half size is that extent times sizeCoefficient
// (x for width, y for depth) over 2, with a half height of 1. The game
// camera controller calls Initialize at the end of each camera change; the
// field also calls it when it starts, so a scene without that controller
// has its box. A corner ray that does not meet the plane (parallel to it,
// or pointing away) takes the point at maxCornerRayDistance along the ray's
// horizontal direction from the camera, with one warning per Initialize;
// rays that meet the plane are used as they are.
//
// After every frame (LateUpdate) the field moves to (camera.x,
// yWorldPosition, camera.z) and, when its membership changed, rebuilds its
// arrays (transforms, half sizes and each object's IsOccluded, in list
// order, kept until the next change). Every frame (Update), unless it has no
// object or a rebuild is pending, a parallel job (the platform's worker
// pool, jobs/jobs.hpp) tests each object's box (position +- HalfBoundSize)
// against the field's (touching counts as inside) and writes one result per
// object: whether it entered, left or stayed as it was, and marks each
// block of 64 objects that holds one that entered or left, so that the
// walk passes over the unmarked blocks at once. The job reads a
// position only where its transform keeps it (Transform::TryKeptPosition);
// one that must be computed first is computed by the main thread after the
// job and before the walk, as only the main thread may. The main thread
// then walks the objects from the last to the first: one newly inside gets
// IsOccluded true, then EnterOcclusion; one newly outside IsOccluded false,
// then ExitOcclusion. The per-frame work allocates nothing.
//
// IsOccluded is the field's to set: it reads each object's flag when it
// rebuilds its arrays and again after each call it makes to the object, and
// keeps it in its own array, so that the walk touches only the objects
// that entered or left. A flag that other code changes between rebuilds is
// seen from the next rebuild on.
//
// Membership: RegisterObject (static) adds an object once, making the field
// when the scene has none; UnregisterObject removes it when a field exists.
// A change suspends testing until the end-of-frame rebuild, so a new object
// is first tested in the next frame. During the walk an object may
// unregister itself or others (a removed object that is not visited yet is
// not called), register objects (tested from the next rebuild on) or
// destroy the field (the walk stops). An object unregisters before it is
// destroyed; one whose transform is gone is skipped.
//
// Without a camera (gameCamera unset or destroyed) the field tests nothing,
// with one error line per field.
#include <atomic>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/object/object.hpp"
#include "platform/render/ray.hpp"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Level {

class IOcclusionObject;

class OcclusionField : public FyrnCommon::Singleton::Singleton<OcclusionField> {
public:
    glm::vec2 sizeCoefficient{1.0f, 1.0f};
    float yWorldPosition = 0.0f;
    Engine::Ref<Engine::Camera> gameCamera;
    // How far along its horizontal direction a corner ray that misses the
    // plane reaches.
    float maxCornerRayDistance = 100.0f;

    static void RegisterObject(IOcclusionObject* occlusionObject);
    static void UnregisterObject(IOcclusionObject* occlusionObject);

    void Initialize();
    // The ray's point on the plane y = yWorldPosition; none when the ray
    // does not meet it (parallel, or pointing away).
    std::optional<glm::vec3> GetLocalPointByHeightAndRay(const Engine::Ray& ray) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool IsRegistered(const IOcclusionObject* occlusionObject) const;
    int RegisteredCount() const;
    const glm::vec3& OcclusionHalfSize() const { return occlusionHalfSize; }
    const glm::vec3& OcclusionCenter() const { return occlusionCenter; }
    // The box's centre in the world: the field's position + occlusionCenter.
    glm::vec3 BoxCenter() const;
    bool ShouldRecalculateJobData() const { return shouldRecalculateJobData; }
    // The test of one object: its box (position +- halfSize) and the
    // field's (center +- fieldHalfSize) overlap on all three axes, touching
    // included.
    static bool BoxesOverlap(const glm::vec3& position, const glm::vec3& halfSize, const glm::vec3& center,
                             const glm::vec3& fieldHalfSize) {
        return position.x - halfSize.x <= center.x + fieldHalfSize.x &&
               position.x + halfSize.x >= center.x - fieldHalfSize.x &&
               position.y - halfSize.y <= center.y + fieldHalfSize.y &&
               position.y + halfSize.y >= center.y - fieldHalfSize.y &&
               position.z - halfSize.z <= center.z + fieldHalfSize.z &&
               position.z + halfSize.z >= center.z - fieldHalfSize.z;
    }

    BOOST_DESCRIBE_CLASS(OcclusionField, (), (sizeCoefficient, yWorldPosition, gameCamera, maxCornerRayDistance), (),
                         ())

private:
    void Register(IOcclusionObject* occlusionObject);
    void Unregister(IOcclusionObject* occlusionObject);
    void FollowCamera();
    void RebuildJobData();
    void TestObjects();
    // The objects' transforms as of now: those destroyed since the last
    // look are dropped.
    void RefreshTransforms();
    // Tests the objects whose position the job could not read.
    void TestPending(const glm::vec3& center, const glm::vec3& half);
    Engine::Camera* GameCamera();

    std::vector<IOcclusionObject*> objectsForOcclusion;
    std::vector<Engine::Ref<Engine::Transform>> occlusionObjectsTransforms;
    // The same transforms as the job reads them, none where one is gone:
    // looked at again only after some object was destroyed
    // (Engine::Object::DestructionCount).
    std::vector<const Engine::Transform*> transforms;
    std::uint64_t transformsSeenAt = 0;
    std::vector<glm::vec3> xzOcclusionObjectsHalfSizes;
    // Each object's IsOccluded as the field knows it (0 or 1).
    std::vector<std::uint8_t> occluded;
    // The job's result for each object (kSame, kEnters, kLeaves, kPending).
    std::vector<std::uint8_t> results;
    // One mark per block of results that holds one other than kSame: set
    // by the job, cleared by the walk.
    std::unique_ptr<std::atomic<std::uint8_t>[]> changedBlocks;
    std::size_t blockCount = 0;
    // Set by the job when some position had to be left to the main thread.
    std::atomic<bool> anyPending{false};
    glm::vec3 occlusionHalfSize{0.0f};
    glm::vec3 occlusionCenter{0.0f};
    bool shouldRecalculateJobData = false;
    bool isWalking = false;
    bool hasHoles = false;
    bool reportedNoCamera = false;
};

}  // namespace Level

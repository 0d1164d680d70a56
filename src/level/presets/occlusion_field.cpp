#include "level/presets/occlusion_field.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <memory>

#include "core/logging/custom_debug.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "platform/jobs/jobs.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Level {

namespace {
using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// The job's results.
constexpr std::uint8_t kSame = 0;     // no call: as the field knows it, or not tested
constexpr std::uint8_t kEnters = 1;   // newly inside
constexpr std::uint8_t kLeaves = 2;   // newly outside
constexpr std::uint8_t kPending = 3;  // its position is not kept: the main thread tests it

// The results are marked in blocks of this many: a block none of whose
// results is a call (nor kPending) is passed over by the walk at once.
constexpr std::size_t kBlock = 64;

// Whether the eight results from `first` on are all kSame.
inline bool NoChangeIn(const std::uint8_t* first) {
    static_assert(kSame == 0);
    std::uint64_t word;
    std::memcpy(&word, first, sizeof word);
    return word == 0;
}
}  // namespace

// ---- membership

void OcclusionField::RegisterObject(IOcclusionObject* occlusionObject) {
    if (occlusionObject == nullptr) return;
    if (OcclusionField* field = Instance()) field->Register(occlusionObject);
}

void OcclusionField::UnregisterObject(IOcclusionObject* occlusionObject) {
    if (occlusionObject == nullptr || !IsInstanceExist()) return;
    Instance()->Unregister(occlusionObject);
}

void OcclusionField::Register(IOcclusionObject* occlusionObject) {
    if (IsRegistered(occlusionObject)) return;
    objectsForOcclusion.push_back(occlusionObject);
    shouldRecalculateJobData = true;
}

void OcclusionField::Unregister(IOcclusionObject* occlusionObject) {
    auto it = std::find(objectsForOcclusion.begin(), objectsForOcclusion.end(), occlusionObject);
    if (it == objectsForOcclusion.end()) return;
    shouldRecalculateJobData = true;
    if (isWalking) {
        // The walk reads the list by index: the entry becomes a hole that
        // the walk skips and the rebuild drops.
        *it = nullptr;
        hasHoles = true;
    } else {
        objectsForOcclusion.erase(it);
    }
}

bool OcclusionField::IsRegistered(const IOcclusionObject* occlusionObject) const {
    return occlusionObject != nullptr && std::find(objectsForOcclusion.begin(), objectsForOcclusion.end(),
                                                   occlusionObject) != objectsForOcclusion.end();
}

int OcclusionField::RegisteredCount() const {
    return static_cast<int>(std::count_if(objectsForOcclusion.begin(), objectsForOcclusion.end(),
                                          [](const IOcclusionObject* object) { return object != nullptr; }));
}

// ---- the box

Engine::Camera* OcclusionField::GameCamera() {
    Engine::Camera* camera = gameCamera.Get();
    if (camera == nullptr && !reportedNoCamera) {
        reportedNoCamera = true;
        CustomDebug::LogError("OcclusionField " + Engine::Log::Printable(gameObject()->name()) +
                              " has no game camera: it tests nothing");
    }
    return camera;
}

std::optional<glm::vec3> OcclusionField::GetLocalPointByHeightAndRay(const Engine::Ray& ray) const {
    const float distance = (yWorldPosition - ray.origin.y) / ray.direction.y;
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

void OcclusionField::Initialize() {
    Engine::Camera* camera = GameCamera();
    if (camera == nullptr) return;
    // 1.
    const glm::vec3 cameraPosition = camera->transform()->position();
    // 2.
    static const std::array<glm::vec3, 4> kCorners = {glm::vec3(0, 0, 0), glm::vec3(1, 1, 0), glm::vec3(0, 1, 0),
                                                      glm::vec3(1, 0, 0)};
    bool mended = false;
    float minX = INFINITY;
    float maxX = -INFINITY;
    float minZ = INFINITY;
    float maxZ = -INFINITY;
    for (const glm::vec3& corner : kCorners) {
        const Engine::Ray ray = camera->ViewportPointToRay(corner);
        glm::vec3 point;
        if (std::optional<glm::vec3> met = GetLocalPointByHeightAndRay(ray)) {
            point = *met;
        } else {
            // A ray that misses the plane would give an infinite or inverted
            // box: its point is taken at the greatest distance instead.
            mended = true;
            glm::vec3 horizontal(ray.direction.x, 0.0f, ray.direction.z);
            const float length = glm::length(horizontal);
            horizontal = length > 0 ? horizontal / length : glm::vec3(0.0f);
            point = glm::vec3(ray.origin.x, yWorldPosition, ray.origin.z) + horizontal * maxCornerRayDistance;
        }
        // 3.
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    if (mended)
        CustomDebug::LogWarning("OcclusionField " + Engine::Log::Printable(gameObject()->name()) +
                                ": a corner ray of the camera does not meet the ground plane; its point is taken " +
                                std::to_string(maxCornerRayDistance) + " along the ray's horizontal direction");
    // 4.
    occlusionCenter = glm::vec3((minX + maxX) / 2 - cameraPosition.x, 0.0f, (minZ + maxZ) / 2 - cameraPosition.z);
    // 5.
    occlusionHalfSize =
        glm::vec3(std::abs(maxX - minX) * sizeCoefficient.x / 2, 1.0f, std::abs(maxZ - minZ) * sizeCoefficient.y / 2);
}

glm::vec3 OcclusionField::BoxCenter() const { return transform()->position() + occlusionCenter; }

// ---- the frame

void OcclusionField::FollowCamera() {
    if (const Engine::Camera* camera = gameCamera.Get()) {
        const glm::vec3 cameraPosition = camera->transform()->position();
        transform()->SetPosition(glm::vec3(cameraPosition.x, yWorldPosition, cameraPosition.z));
    }
}

void OcclusionField::Start() {
    if (gameCamera.Get() == nullptr) return;
    Initialize();
    FollowCamera();
}

void OcclusionField::LateUpdate() {
    FollowCamera();
    if (shouldRecalculateJobData) RebuildJobData();
}

void OcclusionField::RebuildJobData() {
    shouldRecalculateJobData = false;
    if (hasHoles) {
        hasHoles = false;
        objectsForOcclusion.erase(std::remove(objectsForOcclusion.begin(), objectsForOcclusion.end(), nullptr),
                                  objectsForOcclusion.end());
    }
    const std::size_t count = objectsForOcclusion.size();
    occlusionObjectsTransforms.clear();
    xzOcclusionObjectsHalfSizes.clear();
    transforms.clear();
    occluded.clear();
    occlusionObjectsTransforms.reserve(count);
    xzOcclusionObjectsHalfSizes.reserve(count);
    transforms.reserve(count);
    occluded.reserve(count);
    for (IOcclusionObject* object : objectsForOcclusion) {
        Engine::Transform* objectTransform = object->OccludedTransform();
        occlusionObjectsTransforms.emplace_back(objectTransform);
        transforms.push_back(objectTransform);
        xzOcclusionObjectsHalfSizes.push_back(object->HalfBoundSize());
        occluded.push_back(object->IsOccluded() ? 1 : 0);
    }
    transformsSeenAt = Engine::Object::DestructionCount();
    results.resize(count);
    blockCount = (count + kBlock - 1) / kBlock;
    changedBlocks = std::make_unique<std::atomic<std::uint8_t>[]>(blockCount);
}

void OcclusionField::RefreshTransforms() {
    if (transformsSeenAt == Engine::Object::DestructionCount()) return;
    transformsSeenAt = Engine::Object::DestructionCount();
    for (std::size_t i = 0; i < transforms.size(); ++i) transforms[i] = occlusionObjectsTransforms[i].Get();
}

void OcclusionField::Update() {
    // 1.
    if (objectsForOcclusion.empty() || shouldRecalculateJobData) return;
    if (GameCamera() == nullptr) return;
    TestObjects();
}

void OcclusionField::TestPending(const glm::vec3& center, const glm::vec3& half) {
    for (std::size_t block = 0; block < blockCount; ++block) {
        if (changedBlocks[block].load(std::memory_order_relaxed) == 0) continue;
        const std::size_t end = std::min(results.size(), (block + 1) * kBlock);
        for (std::size_t i = block * kBlock; i < end; ++i) {
            if (results[i] != kPending) continue;
            const bool inside = BoxesOverlap(transforms[i]->position(), xzOcclusionObjectsHalfSizes[i], center, half);
            results[i] = inside == (occluded[i] != 0) ? kSame : inside ? kEnters : kLeaves;
        }
    }
}

void OcclusionField::TestObjects() {
    const int count = static_cast<int>(objectsForOcclusion.size());
    RefreshTransforms();
    // 2. to 4. The job reads kept positions only: computing (and keeping)
    // one is for the main thread, which does it for the rest after the job.
    const glm::vec3 center = BoxCenter();
    const glm::vec3 half = occlusionHalfSize;
    const Engine::Transform* const* objectTransforms = transforms.data();
    const glm::vec3* halfSizes = xzOcclusionObjectsHalfSizes.data();
    const std::uint8_t* known = occluded.data();
    std::uint8_t* result = results.data();
    std::atomic<bool>* pending = &anyPending;
    std::atomic<std::uint8_t>* blocks = changedBlocks.get();
    pending->store(false, std::memory_order_relaxed);
    // A result is written only where it differs from the one the array
    // holds (most stay kSame from frame to frame): the array's cache lines
    // then stay shared between the threads and the walk instead of moving
    // to whichever thread ran each chunk. A result other than kSame marks
    // its block (a store of the same value, from any thread).
    Engine::Jobs::ParallelFor(count,
                              [center, half, objectTransforms, halfSizes, known, result, pending, blocks](int i) {
                                  const Engine::Transform* objectTransform = objectTransforms[i];
                                  glm::vec3 p;
                                  std::uint8_t now;
                                  if (objectTransform == nullptr) {
                                      now = kSame;  // not tested: its transform is gone
                                  } else if (!objectTransform->TryKeptPosition(p)) {
                                      now = kPending;
                                      pending->store(true, std::memory_order_relaxed);
                                  } else {
                                      const bool inside = BoxesOverlap(p, halfSizes[i], center, half);
                                      now = inside == (known[i] != 0) ? kSame : inside ? kEnters : kLeaves;
                                  }
                                  if (result[i] != now) result[i] = now;
                                  if (now != kSame)
                                      blocks[static_cast<std::size_t>(i) / kBlock].store(1, std::memory_order_relaxed);
                              });
    // The loop's end orders the job's writes before these reads.
    if (pending->load(std::memory_order_relaxed)) TestPending(center, half);
    // 5. An object may unregister itself or others during its call; the
    // field may go with its scene.
    // A call that throws ends the walk (the frame driver logs it); the
    // objects not visited are tested again next frame.
    struct WalkScope {
        explicit WalkScope(OcclusionField& field) : self(&field) { field.isWalking = true; }
        ~WalkScope() {
            if (OcclusionField* field = self.Get()) field->isWalking = false;
        }
        Engine::Ref<OcclusionField> self;
    } scope(*this);
    const Engine::Ref<OcclusionField>& self = scope.self;
    const std::uint8_t* changes = results.data();
    // Only the marked blocks hold calls; the walk unmarks each as it comes
    // to it (the next job marks again what is still to call).
    for (std::size_t block = blockCount; block-- > 0;) {
        if (changedBlocks[block].load(std::memory_order_relaxed) == 0) continue;
        changedBlocks[block].store(0, std::memory_order_relaxed);
        const int first = static_cast<int>(block * kBlock);
        for (int i = std::min(count, first + static_cast<int>(kBlock)) - 1; i >= first; --i) {
            // Most objects stay as they were: whole words of unchanged
            // results are passed over at once.
            while (i - 7 >= first && NoChangeIn(changes + i - 7)) i -= 8;
            if (i < first) break;
            const std::uint8_t change = changes[static_cast<std::size_t>(i)];
            if (change == kSame) continue;
            IOcclusionObject* object = objectsForOcclusion[static_cast<std::size_t>(i)];
            if (object == nullptr) continue;
            const bool inside = change == kEnters;
            object->SetIsOccluded(inside);
            occluded[static_cast<std::size_t>(i)] = inside ? 1 : 0;
            if (inside)
                object->EnterOcclusion();
            else
                object->ExitOcclusion();
            if (!self) return;
            // The call may have changed the flag again (or taken the object
            // out).
            if (IOcclusionObject* still = objectsForOcclusion[static_cast<std::size_t>(i)])
                occluded[static_cast<std::size_t>(i)] = still->IsOccluded() ? 1 : 0;
        }
    }
}

}  // namespace Level

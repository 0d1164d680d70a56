/*
 * Tells registered objects when they enter or leave a box placed relative to the main camera,
 * tested on each Update. Objects are held as plain pointers and not owned, so they must unregister
 * before they die. Their callbacks may register, unregister or destroy the field during the walk.
 */
#include "level/occlusion_field.hpp"

#include <algorithm>
#include <cmath>

#include "level/camera/game_camera_controller.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Level {

void OcclusionField::RegisterObject(IOcclusionObject* occlusionObject) {
    if (occlusionObject == nullptr || IsRegistered(occlusionObject)) return;
    objects.push_back(occlusionObject);
}

void OcclusionField::UnregisterObject(IOcclusionObject* occlusionObject) {
    auto it = std::find(objects.begin(), objects.end(), occlusionObject);
    if (it == objects.end()) return;
    // Erasing during the walk would shift later objects down, skipping one and letting the fixed
    // count run past the end. An object unregistered while occluded gets no ExitOcclusion.
    if (isTesting) {
        *it = nullptr;
        hasHoles = true;
    } else {
        objects.erase(it);
    }
}

bool OcclusionField::IsRegistered(const IOcclusionObject* occlusionObject) const {
    return occlusionObject != nullptr && std::find(objects.begin(), objects.end(), occlusionObject) != objects.end();
}

int OcclusionField::RegisteredCount() const {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                          [](const IOcclusionObject* object) { return object != nullptr; }));
}

void OcclusionField::Awake() { GameCameraController::OnCameraChangeEnded().Add(this, &OcclusionField::Initialize); }

void OcclusionField::OnDestroy() {
    GameCameraController::OnCameraChangeEnded().Remove(this, &OcclusionField::Initialize);
}

void OcclusionField::Update() { TestObjects(); }

// Camera (10, 25, -4), ground height 0 and offset (0, 1, 6) give centre (10, 1, 2). Without a main
// camera the last centre stays.
void OcclusionField::Initialize() {
    if (Engine::Camera* camera = Engine::Camera::main()) {
        glm::vec3 position = camera->transform()->position();
        position.y = groundHeight;
        center = position + offset;
    }
}

void OcclusionField::TestObjects() {
    Initialize();
    isTesting = true;
    Engine::Ref<OcclusionField> self(this);
    // Objects registered during the walk wait for the next frame.
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        IOcclusionObject* object = objects[i];
        if (object == nullptr) continue;
        const Engine::Transform* objectTransform = object->OccludedTransform();
        if (objectTransform == nullptr) continue;
        const glm::vec3 position = objectTransform->position();
        const glm::vec3 half = object->HalfBoundSize();
        bool overlaps = true;
        // Touching counts as overlap: with half sizes 1 and 5, a distance of 6 overlaps and 6.5
        // does not.
        for (int axis = 0; axis < 3; ++axis)
            overlaps = overlaps && std::abs(position[axis] - center[axis]) <= half[axis] + halfSize[axis];
        if (overlaps == object->IsOccluded()) continue;
        // Set before the callback, which thus sees the new state.
        object->SetIsOccluded(overlaps);
        if (overlaps)
            object->EnterOcclusion();
        else
            object->ExitOcclusion();
        // The callback may have destroyed the field; no member may be touched then.
        if (!self) return;
    }
    isTesting = false;
    if (hasHoles) {
        hasHoles = false;
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    }
}

}  // namespace Level

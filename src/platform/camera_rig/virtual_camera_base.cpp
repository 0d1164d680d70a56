/*
 * Keeps the list of live cameras and runs each camera's update. OnEnable puts a camera at the end
 * of the list, and OnDisable or the destructor takes it out; each such change raises a version
 * number, by which a caller can tell that an answer it kept is stale. UpdateCameraState has the
 * derived class's ComputeState fill a copy of the state, with CallExtensions run after its stages,
 * and stores the copy only if the camera survived.
 */
#include "platform/camera_rig/virtual_camera_base.hpp"

#include <algorithm>

#include "platform/camera_rig/camera_extension.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::CameraRig {
namespace {

struct Registry {
    std::vector<VirtualCameraBase*> live;
    std::uint64_t activations = 0;
    std::uint64_t version = 0;  // never set back: a brain's kept stamp must not match again
};

Registry& Cameras() {
    static Registry registry;
    static const bool registered = StaticReset::Register([] {
        registry.live.clear();
        registry.activations = 0;
        ++registry.version;
    });
    (void)registered;
    return registry;
}

void Unlist(VirtualCameraBase* camera) {
    Registry& registry = Cameras();
    registry.live.erase(std::remove(registry.live.begin(), registry.live.end(), camera), registry.live.end());
    ++registry.version;
}

}  // namespace

// A camera made on an object above live ones changes their ParentCamera.
VirtualCameraBase::VirtualCameraBase() { ++Cameras().version; }

VirtualCameraBase::~VirtualCameraBase() { Unlist(this); }

const std::string& VirtualCameraBase::Name() const { return gameObject()->name(); }

VirtualCameraBase* VirtualCameraBase::ParentCamera() const {
    // Starts at the parent, so a camera is never its own parent, and does not ask whether the
    // camera it finds is live.
    for (Transform* parent = transform()->parent(); parent != nullptr; parent = parent->parent())
        if (auto* camera = parent->gameObject()->GetComponent<VirtualCameraBase>()) return camera;
    return nullptr;
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::LiveCameras() { return Cameras().live; }

std::uint64_t VirtualCameraBase::CameraSetVersion() { return Cameras().version; }

glm::vec3 VirtualCameraBase::TargetPoint(const Transform& target) {
    if (auto* group = target.gameObject()->GetComponent<CameraTargetGroup>()) return group->Position();
    return target.position();
}

// Each target wants its own `groups`: two targets taking turns on one would cause a new look-up
// every time.
glm::vec3 VirtualCameraBase::TargetPoint(const Transform& target, ComponentLookup<CameraTargetGroup>& groups) {
    if (const CameraTargetGroup* group = groups.Find(*target.gameObject())) return group->Position();
    return target.position();
}

void VirtualCameraBase::OnEnable() {
    Registry& registry = Cameras();
    // Taken out first, so that a camera enabled again is listed once, at the end.
    Unlist(this);
    registry.live.push_back(this);
    // Counts from 1, so 0 means never activated.
    activationOrder_ = ++registry.activations;
    previousStateInvalid_ = true;
    std::vector<CameraExtension*> extensions;
    gameObject()->GetComponents(extensions);
    for (CameraExtension* extension : extensions)
        if (extension->isActiveAndEnabled()) AddExtension(extension);
    OnActivated();
}

void VirtualCameraBase::OnDisable() { Unlist(this); }

void VirtualCameraBase::AddExtension(CameraExtension* extension) {
    if (extension == nullptr) return;
    for (const Ref<CameraExtension>& kept : extensions_)
        if (kept.Get() == extension) return;
    extensions_.emplace_back(extension);
}

// Erasing here would move the later entries down by one, and a walk by index at that moment would
// skip an extension.
void VirtualCameraBase::RemoveExtension(CameraExtension* extension) {
    // Only cleared here: an update walking the list drops the holes.
    for (Ref<CameraExtension>& kept : extensions_)
        if (kept.Get() == extension) kept.Reset();
}

bool VirtualCameraBase::CallExtensions(CameraStage stage, CameraState& state, float deltaTime) {
    DestructionWatch::Scope scope(watch_);
    // By index: an extension enabled during the walk is called in it.
    for (std::size_t i = 0; i < extensions_.size(); ++i) {
        // A plain pointer, since a callback that adds an extension may reallocate the list.
        CameraExtension* extension = extensions_[i].Get();
        if (extension == nullptr || !extension->isActiveAndEnabled()) continue;
        extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
        // Asked before the loop reads extensions_ again, which is gone with the camera.
        if (scope.Destroyed()) return false;
    }
    return true;
}

bool VirtualCameraBase::HasLiveExtension() const {
    return std::any_of(extensions_.begin(), extensions_.end(), [](const Ref<CameraExtension>& kept) {
        const CameraExtension* extension = kept.Get();
        return extension != nullptr && extension->isActiveAndEnabled();
    });
}

void VirtualCameraBase::UpdateCameraState(float deltaTime) {
    DestructionWatch::Scope scope(watch_);
    // A deltaTime of -1 gives a jump with a step of 0; a deltaTime of 0 gives the same step but no
    // jump, unless the previous state is invalid.
    bool jump = previousStateInvalid_ || deltaTime < 0;
    float step = std::max(deltaTime, 0.0f);
    CameraState state = state_;
    // The camera may be gone here, so the return touches no member.
    if (!ComputeState(state, step, jump) || scope.Destroyed()) return;
    state_ = state;
    previousStateInvalid_ = false;
    // While a hole remains the list is not empty, and InvokeExtensions goes on calling
    // CallExtensions for nothing.
    if (!extensions_.empty())
        extensions_.erase(std::remove_if(extensions_.begin(), extensions_.end(),
                                         [](const Ref<CameraExtension>& e) { return e.Get() == nullptr; }),
                          extensions_.end());
}

}  // namespace Engine::CameraRig

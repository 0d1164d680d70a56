/*
 * Steps the enabled brains from one LateUpdate hook; each picks a live virtual camera, blends
 * towards it and writes the view to its output camera. A static record shared by the brains holds
 * the enabled list, the time-step override and the hook id. Within ManualUpdate the order matters:
 * choosing and activating come first, then the cameras update, then the blend advances, so the mix
 * uses states of the same step. Handlers and camera updates may destroy objects, hence the
 * references and repeated checks.
 */
#include "platform/camera_rig/camera_brain.hpp"

#include <algorithm>

#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/object/world.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::CameraRig {
namespace {

// After the game's LateUpdate, before the canvases (900).
constexpr int kBrainHookOrder = 500;

struct Brains {
    // Raw pointers, so a brain has to be unlisted on disable and in its destructor before its
    // pointer dangles.
    std::vector<CameraBrain*> enabled;
    std::vector<Ref<CameraBrain>> walk;
    float timeStepOverride = CameraBrain::TIME_STEP_OVERRIDE_NONE;
    int hookId = 0;
};

Brains& All() {
    static Brains brains;
    static const bool registered = StaticReset::Register([] {
        brains.enabled.clear();
        brains.walk.clear();
        brains.timeStepOverride = CameraBrain::TIME_STEP_OVERRIDE_NONE;
        // Clearing the id lets the next Install add its hook again.
        brains.hookId = 0;
    });
    (void)registered;
    return brains;
}

void Unlist(CameraBrain* brain) {
    auto& enabled = All().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), brain), enabled.end());
}

}  // namespace

CameraBrain::~CameraBrain() { Unlist(this); }

void CameraBrain::SetGlobalTimeStepOverride(float seconds) {
    All().timeStepOverride = seconds >= 0 ? seconds : TIME_STEP_OVERRIDE_NONE;
}
float CameraBrain::GlobalTimeStepOverride() { return All().timeStepOverride; }

Camera* CameraBrain::OutputCamera() const {
    if (Camera* camera = outputCamera.Get()) return camera;
    return ownCamera_.Find(*gameObject());
}

CameraBlendDefinition CameraBrain::LookupBlend(const std::string& from, const std::string& to) {
    return FindBlend(customBlends, defaultBlend, from, to);
}

float CameraBrain::EffectiveDeltaTime() const {
    float override = GlobalTimeStepOverride();
    if (override >= 0) return override;
    return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void CameraBrain::CollectTopLevelCameras() {
    const std::uint64_t version = VirtualCameraBase::CameraSetVersion();
    const std::uint64_t hierarchy = World::Get().hierarchyVersion;
    // Parents can change without the camera set changing, so both versions must match; the flag
    // forces the first collection even if both are still 0.
    if (camerasCollected_ && version == camerasAtVersion_ && hierarchy == camerasAtHierarchy_) return;
    camerasCollected_ = true;
    camerasAtVersion_ = version;
    camerasAtHierarchy_ = hierarchy;
    cameras_.clear();
    for (VirtualCameraBase* camera : VirtualCameraBase::LiveCameras())
        if (camera->ParentCamera() == nullptr) cameras_.emplace_back(camera);
}

VirtualCameraBase* CameraBrain::ChooseLiveCamera() const {
    VirtualCameraBase* best = nullptr;
    for (const Ref<VirtualCameraBase>& ref : cameras_) {
        VirtualCameraBase* camera = ref.Get();
        if (camera == nullptr || !camera->IsLive()) continue;
        // At equal priority the later activation wins: of two cameras at priority 10 with orders 3
        // and 5, the one with 5 is chosen, whatever the list order.
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationOrder() > best->ActivationOrder()))
            best = camera;
    }
    return best;
}

void CameraBrain::Activate(VirtualCameraBase* live, VirtualCameraBase* previous) {
    bool wasBlending = IsBlending();
    if (hasView_ && active_.IsSet()) {
        CameraBlendDefinition definition = LookupBlend(activeName_, live->Name());
        if (definition.Duration() > 0) {
            // An interrupted blend or a destroyed camera leaves no single state to follow, so the
            // last view is held as the start instead.
            bool fromCamera = previous != nullptr && !wasBlending;
            blend_.emplace(previous, fromCamera ? previous->State() : state_, fromCamera, live, definition);
        } else {
            blend_.reset();
        }
    } else {
        blend_.reset();
    }
    active_ = live;
    // The name is kept apart from the reference so that the blend table can still be searched for
    // a camera that has been destroyed.
    activeName_ = live->Name();
}

void CameraBrain::ManualUpdate(float deltaTime) {
    DestructionWatch::Scope scope(watch_);
    CollectTopLevelCameras();
    VirtualCameraBase* live = ChooseLiveCamera();
    VirtualCameraBase* previous = active_.Get();
    if (live == nullptr) {
        if (previous != nullptr || active_.IsSet()) {
            // With active_ unset, the next camera to go live cuts instead of blending from an old
            // view.
            active_.Reset();
            blend_.reset();
        }
    } else if (live != previous) {
        Activate(live, previous);
        activated_.Raise(live, previous);
        // The handler may have destroyed this brain; no member can be touched after that.
        if (scope.Destroyed()) return;
    }
    for (const Ref<VirtualCameraBase>& ref : cameras_) {
        VirtualCameraBase* camera = ref.Get();
        if (camera == nullptr || !camera->IsLive()) continue;
        camera->UpdateCameraState(deltaTime);
        if (scope.Destroyed()) return;
    }
    if (blend_) {
        blend_->Advance(deltaTime);
        // Dropping a finished blend here makes the view below exactly the active camera's state.
        if (blend_->IsComplete()) blend_.reset();
    }
    VirtualCameraBase* active = active_.Get();
    if (active == nullptr) return;
    state_ = blend_ ? blend_->Evaluate(active->State()) : active->State();
    hasView_ = true;
    if (Camera* output = OutputCamera()) {
        output->transform()->SetPositionAndRotation(state_.position, state_.rotation);
        output->fieldOfView = state_.fieldOfView;
    }
}

void CameraBrain::UpdateBrains() {
    Brains& brains = All();
    // Walks a copy, because a step may enable, disable or destroy brains and so change the list;
    // one enabled meanwhile waits for the next call.
    brains.walk.assign(brains.enabled.begin(), brains.enabled.end());
    for (const Ref<CameraBrain>& ref : brains.walk)
        if (CameraBrain* brain = ref.Get(); brain != nullptr && brain->isActiveAndEnabled())
            brain->ManualUpdate(brain->EffectiveDeltaTime());
}

void CameraBrain::Install() {
    Brains& brains = All();
    if (brains.hookId != 0) return;
    brains.hookId = FrameDriver::AddHook(FrameHook::LateUpdate, kBrainHookOrder, [] { UpdateBrains(); });
}

void CameraBrain::OnEnable() {
    // Removing first keeps a brain listed once and puts it last in the order.
    Unlist(this);
    All().enabled.push_back(this);
}

void CameraBrain::OnDisable() { Unlist(this); }

}  // namespace Engine::CameraRig

/*
 * Plays a list of cameras in order, each held for a time and blended into the next, and stays on
 * the last. ComputeState first makes sure there is a current child, then steps through the
 * instructions whose time is up, then updates the cameras involved and writes the child's or the
 * blend's state. current_, timeAtCurrent_ and blend_ carry the progress between frames, and
 * OnActivated resets them so that the list starts over.
 */
#include "platform/camera_rig/blend_list_camera.hpp"

#include <algorithm>
#include <string>

namespace Engine::CameraRig {

void BlendListCamera::OnActivated() {
    current_ = -1;
    timeAtCurrent_ = 0;
    blend_.reset();
}

// Skips instructions without a camera; -1 as the index finds the first usable one, and -1 as the
// result means there is none.
int BlendListCamera::NextInstruction(int index) const {
    for (int i = index + 1; i < static_cast<int>(instructions.size()); ++i)
        if (instructions[static_cast<std::size_t>(i)].camera.Get() != nullptr) return i;
    return -1;
}

VirtualCameraBase* BlendListCamera::LiveChild() const {
    if (current_ < 0 || current_ >= static_cast<int>(instructions.size())) return nullptr;
    return instructions[static_cast<std::size_t>(current_)].camera.Get();
}

std::vector<VirtualCameraBase*> BlendListCamera::ChildCameras() const {
    std::vector<VirtualCameraBase*> children;
    for (const BlendListInstruction& instruction : instructions)
        if (VirtualCameraBase* camera = instruction.camera.Get()) children.push_back(camera);
    return children;
}

bool BlendListCamera::ComputeState(CameraState& state, float deltaTime, bool jump) {
    DestructionWatch::Scope scope(watch_);
    // Also taken when the current camera has gone: the list moves on to the next usable one, or
    // back to the first, with a fresh timer and no blend.
    if (current_ < 0 || LiveChild() == nullptr) {
        current_ = NextInstruction(current_ < 0 ? -1 : current_);
        if (current_ < 0) current_ = NextInstruction(-1);
        timeAtCurrent_ = 0;
        blend_.reset();
        if (VirtualCameraBase* child = LiveChild()) child->SetPreviousStateInvalid();
    } else {
        timeAtCurrent_ += deltaTime;
    }
    if (current_ < 0) return InvokeExtensions(CameraStage::Finalize, state, deltaTime);
    // One long frame may pass several instructions. The index rises with each step, so the loop
    // ends.
    for (;;) {
        int next = NextInstruction(current_);
        if (next < 0) break;
        BlendListInstruction& here = instructions[static_cast<std::size_t>(current_)];
        MendBlendTime(here.blend, Name() + " child " + std::to_string(current_));
        // A camera stays at least as long as its own blend in: hold 1 with a blend of 2 stays 2
        // seconds. The first usable one counts its hold alone.
        float stay = std::max(here.hold, current_ == NextInstruction(-1) ? 0.0f : here.blend.Duration());
        if (timeAtCurrent_ < stay) break;
        BlendListInstruction& into = instructions[static_cast<std::size_t>(next)];
        MendBlendTime(into.blend, Name() + " child " + std::to_string(next));
        VirtualCameraBase* outgoing = here.camera.Get();
        VirtualCameraBase* incoming = into.camera.Get();
        incoming->SetPreviousStateInvalid();
        bool interrupting = blend_.has_value() && !blend_->IsComplete();
        // Cutting into an unfinished blend starts from the state passed in, not from the outgoing
        // camera's own.
        if (into.blend.Duration() > 0)
            blend_.emplace(outgoing, interrupting ? state : outgoing->State(), !interrupting, incoming, into.blend);
        else
            blend_.reset();
        // The surplus carries over: 2.5 seconds with a stay of 2 leaves 0.5 for the next camera.
        timeAtCurrent_ -= stay;
        current_ = next;
    }
    if (jump)
        for (VirtualCameraBase* child : ChildCameras()) child->SetPreviousStateInvalid();
    if (blend_) {
        if (VirtualCameraBase* outgoing = blend_->OutgoingCamera()) {
            outgoing->UpdateCameraState(deltaTime);
            // Updating a child may destroy this camera, after which no member may be touched.
            if (scope.Destroyed()) return false;
        }
    }
    VirtualCameraBase* child = LiveChild();
    if (child == nullptr) return InvokeExtensions(CameraStage::Finalize, state, deltaTime);
    child->UpdateCameraState(deltaTime);
    if (scope.Destroyed()) return false;
    // Fetched again, since the update may have removed the child.
    child = LiveChild();
    if (child == nullptr) return InvokeExtensions(CameraStage::Finalize, state, deltaTime);
    if (blend_) {
        blend_->Advance(deltaTime);
        state = blend_->Evaluate(child->State());
        // Dropped only after its last result was used; the next frame reads the child directly.
        if (blend_->IsComplete()) blend_.reset();
    } else {
        state = child->State();
    }
    return InvokeExtensions(CameraStage::Finalize, state, deltaTime);
}

}  // namespace Engine::CameraRig

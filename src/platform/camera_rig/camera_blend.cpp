/*
 * Turns blend styles and named table entries into a weight, and uses that weight to mix two camera
 * states. FindBlend picks a definition and returns a copy; a CameraBlend built from it is stepped
 * with Advance, once the outgoing camera has updated, and then asked for the view with Evaluate.
 * Since the running blend owns its copy, later edits to the table leave it unchanged.
 */
#include "platform/camera_rig/camera_blend.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/log/log.hpp"

namespace Engine::CameraRig {

float CameraBlendDefinition::Duration() const {
    // The negated test makes a NaN time, like 0 or a negative one, count as a cut.
    if (style == CameraBlendStyle::Cut || !(time > 0)) return 0;
    return time;
}

float CameraBlendDefinition::Weight(float t) const {
    // A NaN progress counts as finished, because clamp would let it through into the view.
    t = std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
        case CameraBlendStyle::EaseIn:
            return t * t * (2 - t);
        case CameraBlendStyle::EaseOut:
            return t + t * t - t * t * t;
        case CameraBlendStyle::HardIn:
            return t * t;
        case CameraBlendStyle::HardOut:
            return 1 - (1 - t) * (1 - t);
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::Custom: {
            float w = !customCurve.keys.empty() ? customCurve.Evaluate(t) : t;
            return std::isnan(w) ? t : std::clamp(w, 0.0f, 1.0f);
        }
    }
    return t;
}

void MendBlendTime(CameraBlendDefinition& blend, const std::string& where) {
    if (!(blend.time < 0)) return;
    Log::Error("Camera blend " + Log::Printable(where) + ": a blend time below 0 reads as 0");
    blend.time = 0;
}

CameraBlendDefinition FindBlend(std::vector<CameraCustomBlend>& customBlends, CameraBlendDefinition& defaultBlend,
                                const std::string& from, const std::string& to) {
    CameraCustomBlend* anyToMe = nullptr;
    CameraCustomBlend* meToAny = nullptr;
    CameraCustomBlend* anyToAny = nullptr;
    CameraCustomBlend* found = nullptr;
    for (CameraCustomBlend& entry : customBlends) {
        bool fromAny = entry.from == ANY_CAMERA;
        bool toAny = entry.to == ANY_CAMERA;
        // Only an exact pair ends the search; a wildcard match is just noted, since an exact entry
        // may still come later.
        if (!fromAny && !toAny && entry.from == from && entry.to == to) {
            found = &entry;
            break;
        }
        if (fromAny && toAny) {
            if (anyToAny == nullptr) anyToAny = &entry;
        } else if (fromAny && entry.to == to) {
            if (anyToMe == nullptr) anyToMe = &entry;
        } else if (toAny && entry.from == from) {
            if (meToAny == nullptr) meToAny = &entry;
        }
    }
    if (found == nullptr) found = anyToMe != nullptr ? anyToMe : meToAny != nullptr ? meToAny : anyToAny;
    if (found == nullptr) {
        MendBlendTime(defaultBlend, "default");
        return defaultBlend;
    }
    // Mending the table entry itself, not the returned copy, keeps the error from being logged
    // again at the next lookup.
    MendBlendTime(found->blend, found->from + " to " + found->to);
    return found->blend;
}

CameraBlend::CameraBlend(VirtualCameraBase* outgoing, const CameraState& outgoingState, bool followOutgoing,
                         VirtualCameraBase* incoming, const CameraBlendDefinition& definition)
    : outgoing_(outgoing),
      incoming_(incoming),
      outgoingState_(outgoingState),
      followOutgoing_(followOutgoing),
      definition_(definition) {}

float CameraBlend::Weight() const {
    float duration = Duration();
    // A zero duration gives full weight and avoids the division; 0.5 s into a 2 s EaseInOut gives
    // t 0.25 and weight 0.15625.
    return duration > 0 ? definition_.Weight(elapsed_ / duration) : 1.0f;
}

void CameraBlend::Advance(float deltaTime) {
    if (followOutgoing_) {
        VirtualCameraBase* outgoing = outgoing_.Get();
        // Once the outgoing camera is gone or no longer live, following ends for good, so its
        // coming back mid-blend doesn't make the view jump.
        if (outgoing != nullptr && outgoing->IsLive())
            outgoingState_ = outgoing->State();
        else
            followOutgoing_ = false;
    }
    elapsed_ += std::max(deltaTime, 0.0f);
}

CameraState CameraBlend::Evaluate(const CameraState& incomingState) const {
    return CameraState::Blend(outgoingState_, incomingState, Weight());
}

}  // namespace Engine::CameraRig

#pragma once
// Blends between virtual cameras.
//
// CameraBlendDefinition: a style (the curve of the weight over the blend's
// progress) and a time in seconds. Cut, or a time of 0, switches at once.
// Curves: Linear t; EaseInOut 3t^2 - 2t^3; EaseIn slow start, even end
// (2t^2 - t^3); EaseOut even start, slow end (t + t^2 - t^3); HardIn t^2;
// HardOut 1 - (1 - t)^2; Custom the curve over 0..1, clamped to 0..1.
//
// CameraCustomBlend: a blend for cameras by name, from one camera to
// another; ANY_CAMERA in either name matches every camera. FindBlend takes
// the entry of both names, else the entry from any camera to the incoming
// one, else the entry from the outgoing one to any camera, else the entry
// from any to any, else the default (the first entry of each kind). A time
// below 0 reads as 0; the entry is mended in place with one error line.
//
// CameraBlend: a running blend. The outgoing state is the outgoing
// camera's state while that camera is live and the blend started from it
// alone; a blend that interrupts another starts from the mixed view of that
// moment, and a camera that stops being live leaves its last state.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "platform/camera_rig/camera_state.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Engine::CameraRig {

class VirtualCameraBase;

enum class CameraBlendStyle {
    Cut = 0,
    EaseInOut = 1,
    EaseIn = 2,
    EaseOut = 3,
    HardIn = 4,
    HardOut = 5,
    Linear = 6,
    Custom = 7
};
BOOST_DESCRIBE_ENUM(CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;
    AnimationCurve customCurve;

    // The blend's length: 0 for a cut.
    float Duration() const;
    // The incoming camera's weight at progress t (0..1).
    float Weight(float t) const;
};
BOOST_DESCRIBE_STRUCT(CameraBlendDefinition, (), (style, time, customCurve))

struct CameraCustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};
BOOST_DESCRIBE_STRUCT(CameraCustomBlend, (), (from, to, blend))

inline constexpr const char* ANY_CAMERA = "**ANY CAMERA**";

CameraBlendDefinition FindBlend(std::vector<CameraCustomBlend>& customBlends, CameraBlendDefinition& defaultBlend,
                                const std::string& from, const std::string& to);
// A time below 0 becomes 0, with one error line naming `where`.
void MendBlendTime(CameraBlendDefinition& blend, const std::string& where);

class CameraBlend {
public:
    CameraBlend() = default;
    CameraBlend(VirtualCameraBase* outgoing, const CameraState& outgoingState, bool followOutgoing,
                VirtualCameraBase* incoming, const CameraBlendDefinition& definition);

    VirtualCameraBase* OutgoingCamera() const { return outgoing_.Get(); }
    VirtualCameraBase* IncomingCamera() const { return incoming_.Get(); }
    const CameraBlendDefinition& Definition() const { return definition_; }
    float Elapsed() const { return elapsed_; }
    float Duration() const { return definition_.Duration(); }
    bool IsComplete() const { return elapsed_ >= Duration(); }
    // The incoming camera's weight now.
    float Weight() const;

    // Takes the outgoing camera's new state (when followed) and advances.
    void Advance(float deltaTime);
    CameraState Evaluate(const CameraState& incomingState) const;

private:
    Ref<VirtualCameraBase> outgoing_;
    Ref<VirtualCameraBase> incoming_;
    CameraState outgoingState_;
    bool followOutgoing_ = false;
    CameraBlendDefinition definition_;
    float elapsed_ = 0;
};

}  // namespace Engine::CameraRig

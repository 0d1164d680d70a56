#pragma once
// CameraOverlayImage: an image drawn over its camera's view (a fade), with
// an alpha from 0 (unseen) to 1 (covering the view). Headless it keeps what
// it would draw. It takes no part in the camera's pose.
#include <boost/describe/class.hpp>

#include "platform/camera_rig/camera_extension.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Engine::CameraRig {

class CameraOverlayImage : public CameraExtension {
public:
    Ref<Sprite> image;
    Color tint = Color::black();

    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);

    void PostPipelineStageCallback(VirtualCameraBase&, CameraStage, CameraState&, float) override {}

    BOOST_DESCRIBE_CLASS(CameraOverlayImage, (CameraExtension), (image, tint), (), (alpha))

private:
    float alpha = 0.0f;
};

}  // namespace Engine::CameraRig

/*
 * Stores the overlay's alpha within 0..1, with NaN taken as 0 (unseen).
 */
#include "platform/camera_rig/camera_overlay_image.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::CameraRig {

void CameraOverlayImage::SetAlpha(float value) { alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace Engine::CameraRig

/*
 * Projects points between world, viewport and screen space, and renders by choosing which
 * renderers a camera sees and announcing them in an event. Cameras enter a shared list of raw
 * pointers when enabled and leave it when disabled or destroyed; the main camera is looked up
 * there. Both projection directions take their size from the target texture if there is one,
 * otherwise from the screen, so they agree on the aspect ratio.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/object/world.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// The enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    // The static initialiser runs once, so the reset hook is registered only on the first call.
    // The lambda needs no capture because the list is static.
    static const bool registered = StaticReset::Register([] { cameras.clear(); });
    (void)registered;
    return cameras;
}

// Does nothing when the camera is not in the list, so disable, destroy and the destructor may each
// call it in turn.
void Forget(Camera* camera) {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

// value / depth, where a depth of 0 gives the infinity on the value's side.
float DivideByDepth(float value, float depth) {
    if (depth != 0.0f) return value / depth;
    // Zero over zero would be NaN; returning 0 puts a point at the camera's own position in the
    // middle of the viewport.
    if (value == 0.0f) return 0.0f;
    return value > 0.0f ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

}  // namespace

Event<const CameraRender&>& Camera::OnRendered() {
    static Event<const CameraRender&> event;
    static const bool registered = StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

// Tests a single point, with all limits inclusive. The depth test is needed besides the x and y
// tests: in perspective, a point behind the camera divides by a negative depth and can still land
// between 0 and 1.
bool Camera::InView(const glm::vec3& position) const {
    const glm::vec3 viewport = WorldToViewportPoint(position);
    return viewport.z >= nearClipPlane && viewport.z <= farClipPlane && viewport.x >= 0.0f && viewport.x <= 1.0f &&
           viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void Camera::Render() {
    CameraRender render;
    render.camera = this;
    render.target = targetTexture.Get();
    if (render.target != nullptr && !render.target->IsCreated()) render.target->Create();
    std::vector<Renderer*> all;
    for (const auto& scene : World::Get().scenes) {
        if (!scene->isLoaded) continue;
        for (const auto& root : scene->roots) root->GetComponentsInChildren<Renderer>(all);
    }
    // Only the transform's position counts, so a large object whose position lies outside the view
    // is left out even if part of it would show.
    for (Renderer* renderer : all)
        if (renderer->enabled() && InView(renderer->transform()->position())) render.renderers.push_back(renderer);
    // The count and the list are updated before the event, so its handlers already see this
    // render's results.
    ++renderCount_;
    lastRendered_.assign(render.renderers.begin(), render.renderers.end());
    OnRendered().Raise(render);
}

std::vector<Renderer*> Camera::LastRenderedRenderers() const {
    std::vector<Renderer*> renderers;
    // Renderers that have gone since the last render are skipped, so the result can be shorter
    // than what was rendered.
    for (const Ref<Renderer>& renderer : lastRendered_)
        if (Renderer* alive = renderer.Get()) renderers.push_back(alive);
    return renderers;
}

// With several tagged cameras, the one enabled earliest wins; null when none is enabled.
Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return camera;
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
int Camera::pixelWidth() const {
    const RenderTexture* target = targetTexture.Get();
    return target != nullptr ? target->width() : Screen::width();
}
int Camera::pixelHeight() const {
    const RenderTexture* target = targetTexture.Get();
    return target != nullptr ? target->height() : Screen::height();
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& position) const {
    const Transform* t = transform();
    // The point in the camera's frame: right, up, forward.
    const glm::vec3 local = glm::inverse(t->rotation()) * (position - t->position());
    float x;
    float y;
    if (orthographic) {
        // orthographicSize is half the view's height: with size 5, a local y of 2.5 gives 0.5 here
        // and 0.75 in the viewport.
        x = local.x / (orthographicSize * aspect());
        y = local.y / orthographicSize;
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        x = DivideByDepth(local.x, local.z * tanHalf * aspect());
        y = DivideByDepth(local.y, local.z * tanHalf);
    }
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& position) const {
    const glm::vec3 viewport = WorldToViewportPoint(position);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

// Ignores position.z. A perspective ray starts at the camera itself, not at the near plane; an
// orthographic one starts beside it, and all of those run parallel.
Ray Camera::ViewportPointToRay(const glm::vec3& position) const {
    const Transform* t = transform();
    const glm::quat rotation = t->rotation();
    // The point's offset from the view's centre, from -1 to 1 on each axis.
    const float x = position.x * 2.0f - 1.0f;
    const float y = position.y * 2.0f - 1.0f;
    if (orthographic) {
        const glm::vec3 offset(x * orthographicSize * aspect(), y * orthographicSize, 0.0f);
        return {t->position() + rotation * offset, glm::normalize(rotation * glm::vec3(0.0f, 0.0f, 1.0f))};
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const glm::vec3 local(x * tanHalf * aspect(), y * tanHalf, 1.0f);
    return {t->position(), glm::normalize(rotation * local)};
}

void Camera::OnEnable() {
    // Removing first prevents a duplicate entry and moves a re-enabled camera to the end of the
    // order.
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }
void Camera::OnDestroy() { Forget(this); }
Camera::~Camera() { Forget(this); }

}  // namespace Engine

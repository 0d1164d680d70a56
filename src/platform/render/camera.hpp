#pragma once
// Camera: a view into the world from its object's position and rotation,
// looking along the object's forward (+z), with up along its up (+y). The
// projection is perspective (vertical field of view in degrees) or
// orthographic (half the view's height in world units); its aspect is the
// screen's width over its height. The view covers the whole screen.
//
// WorldToViewportPoint: x and y from 0 at the lower-left corner of the view
// to 1 at the upper-right, z the point's depth in world units along the
// camera's forward (negative behind the camera). The projection does not
// clip: a point outside the view gives coordinates outside 0..1, and in
// perspective a point behind the camera is divided by its negative depth,
// which mirrors it through the view's centre, so it may land inside 0..1.
// Callers that mean "in front of the camera" test z > 0 themselves. A point
// at depth 0 in perspective has no projection: x and y are infinite on the
// side of its offset (0.5 where there is none). The near and far planes are
// kept for the renderer; the projection ignores them.
// WorldToScreenPoint: the same in pixels, x and y times the screen's width
// and height.
//
// ViewportPointToRay: the ray of the view through a viewport point (x, y as
// above; z ignored), of unit direction. In perspective it starts at the
// camera's position and leans from its forward by the point's offset from
// the view's centre; in orthographic projection it starts on the camera's
// plane at the point's offset and runs along the camera's forward. The
// inverse of WorldToViewportPoint: a point on the ray projects back to
// (x, y).
//
// main: the first enabled camera, in the order of enabling, whose object is
// active and tagged "MainCamera"; none when there is none.
//
// targetTexture: with one, the camera's view is that texture: its aspect
// and pixel size are the texture's, and Render draws into it. Render draws
// the camera's view once, enabled or not (a disabled camera renders only on
// request). Headless, a render is recorded: the camera, its target and the
// renderers it would draw (the active, enabled renderers of the loaded
// scenes whose object's position lies in the view, between the near and the
// far plane), kept as the camera's last render and told to the listeners of
// OnRendered. A front end listens there and draws the same view into the
// target's image.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/ray.hpp"

namespace Engine {

class Camera;
class RenderTexture;
class Renderer;

// One render of a camera: its target (none: the screen) and the renderers
// it would draw, in the order of the scenes' walk.
struct CameraRender {
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    std::vector<Renderer*> renderers;
};

class Camera : public Behaviour {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f;  // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The drawing order among cameras (lower first); headless only kept.
    float depth = -1.0f;

    Ref<RenderTexture> targetTexture;

    ~Camera() override;

    void Render();
    // Renders made by this camera, and the renderers of the last one (the
    // ones still alive).
    int RenderCount() const { return renderCount_; }
    std::vector<Renderer*> LastRenderedRenderers() const;
    static Event<const CameraRender&>& OnRendered();

    static Camera* main();

    // Screen width over height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& position) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& position) const;
    Ray ViewportPointToRay(const glm::vec3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(Camera, (), (fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, depth),
                         (), ())

private:
    bool InView(const glm::vec3& position) const;

    int renderCount_ = 0;
    std::vector<Ref<Renderer>> lastRendered_;
};

}  // namespace Engine

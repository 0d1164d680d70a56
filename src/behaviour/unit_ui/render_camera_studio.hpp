#pragma once
// RenderCameraStudio: the private studio of a model shown in the UI: a
// camera, an optional light and the point that holds the rendered object,
// standing far from the level.
//
// Placement (Awake): the camera is disabled (it renders only on request);
// the studio moves along world x by FAR_AWAY_DISTANCE plus
// X_DISTANCE_BETWEEN_RENDERERS for each studio already alive, joins
// AllRenderers and switches its light's object off. Start: the camera's
// local pose and lens come from cameraInfoIfClothesEnabled; the light used
// while rendering is lightIfClothesEnabled.
//
// After every frame (LateUpdate) the studio renders its camera once; with
// a light it switches the scene's main light off (GlobalLightController),
// turns its light on, renders, turns it off and the main light on again.
// When destroyed it switches the main light back on (when the switch
// exists) and leaves AllRenderers.
//
// A studio template without a camera is a content error.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/model/camera_info.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"

namespace Core {
class GlobalLightController;
}

namespace Behaviour {

class RenderCameraStudio : public Engine::Behaviour {
public:
    static constexpr float FAR_AWAY_DISTANCE = 1000.0f;
    static constexpr float X_DISTANCE_BETWEEN_RENDERERS = 100.0f;

    CameraInfo cameraInfoIfClothesEnabled;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Light> lightIfClothesEnabled;
    Engine::Ref<Engine::Transform> objectToRenderPoint;

    ~RenderCameraStudio() override;

    // The living studios, in the order they were placed.
    static const std::vector<RenderCameraStudio*>& AllRenderers();

    void SetObjectToRender(Engine::Transform* renderObject, const std::optional<glm::vec3>& startRotation);
    void SetRenderPointLocalPosition(const glm::vec3& localPosition);
    void SetAdditionalObject(Engine::Transform* object, const glm::vec3& localPosition, const glm::vec3& localRotation,
                             const glm::vec3& localScale);
    void RotateModelByY(float rotateOn);
    Engine::Camera* Camera() const { return camera.Get(); }
    Engine::Transform* RenderObject() const { return renderObject.Get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(RenderCameraStudio, (),
                         (cameraInfoIfClothesEnabled, camera, lightIfClothesEnabled, objectToRenderPoint), (), ())

private:
    void Leave();

    Engine::Ref<Engine::Transform> renderObject;
    Engine::Ref<Core::GlobalLightController> globalLightController;
    Engine::Ref<Engine::Light> light;
    bool isListed_ = false;
};

}  // namespace Behaviour

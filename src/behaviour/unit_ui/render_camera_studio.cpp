/*
 * Renders models for the UI, each in a studio that takes its place from the shared list of
 * studios. Awake measures the offset by the list's length and then joins the list, Start sets the
 * lens and picks the light, and LateUpdate draws. SetObjectToRender also looks up the main light's
 * controller, so before its first call a studio draws without touching the main light. The list
 * holds bare pointers, so both OnDestroy and the destructor take the studio off it through Leave.
 */
#include "behaviour/unit_ui/render_camera_studio.hpp"

#include <algorithm>

#include "core/visual/global_light_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/util/static_reset.hpp"

namespace Behaviour {
namespace {

// The initializer of `registered` runs once, on the first call, so the clearing callback is
// registered a single time however often the list is asked for.
std::vector<RenderCameraStudio*>& Studios() {
    static std::vector<RenderCameraStudio*> studios;
    static const bool registered = Engine::StaticReset::Register([] { studios.clear(); });
    (void)registered;
    return studios;
}

}  // namespace

const std::vector<RenderCameraStudio*>& RenderCameraStudio::AllRenderers() { return Studios(); }

// A second Leave after OnDestroy does nothing, because isListed_ is already false.
RenderCameraStudio::~RenderCameraStudio() { Leave(); }

std::string RenderCameraStudio::CheckContent() const {
    return camera.IsSet() ? std::string() : std::string("a render camera studio needs its camera");
}

void RenderCameraStudio::Awake() {
    if (Engine::Camera* studioCamera = camera.Get()) studioCamera->SetEnabled(false);
    // The size is read before this studio is added: the first one moves by 1000, and one that
    // finds two in the list moves by 1000 + 100 * 2 = 1200.
    const float offset = FAR_AWAY_DISTANCE + X_DISTANCE_BETWEEN_RENDERERS * static_cast<float>(Studios().size());
    Engine::Transform* own = transform();
    own->SetPosition(own->position() + glm::vec3(offset, 0.0f, 0.0f));
    Studios().push_back(this);
    isListed_ = true;
    if (Engine::Light* studioLight = lightIfClothesEnabled.Get()) studioLight->gameObject()->SetActive(false);
}

void RenderCameraStudio::Start() {
    if (Engine::Camera* studioCamera = camera.Get()) {
        Engine::Transform* cameraTransform = studioCamera->transform();
        cameraTransform->SetLocalPosition(cameraInfoIfClothesEnabled.position);
        cameraTransform->SetLocalEulerAngles(cameraInfoIfClothesEnabled.rotation);
        studioCamera->orthographic = cameraInfoIfClothesEnabled.isOrthographic;
        if (cameraInfoIfClothesEnabled.isOrthographic)
            studioCamera->orthographicSize = cameraInfoIfClothesEnabled.orthographicSize;
        else
            studioCamera->fieldOfView = cameraInfoIfClothesEnabled.fieldOfView;
    }
    // Until this assignment `light` is empty, and LateUpdate takes its branch without a light.
    light = lightIfClothesEnabled;
}

void RenderCameraStudio::LateUpdate() {
    Engine::Camera* studioCamera = camera.Get();
    if (studioCamera == nullptr) return;
    Engine::Light* studioLight = light.Get();
    if (studioLight == nullptr) {
        studioCamera->Render();
        return;
    }
    Core::GlobalLightController* lights = globalLightController.Get();
    if (lights != nullptr) lights->EnableGlobalLight(false);
    studioLight->gameObject()->SetActive(true);
    studioCamera->Render();
    // Both references are read again after Render instead of reusing the pointers from before it,
    // so an object that went away meanwhile is skipped.
    if (Engine::Light* stillThere = light.Get()) stillThere->gameObject()->SetActive(false);
    if (Core::GlobalLightController* stillLights = globalLightController.Get()) stillLights->EnableGlobalLight(true);
}

void RenderCameraStudio::SetObjectToRender(Engine::Transform* object, const std::optional<glm::vec3>& startRotation) {
    globalLightController = Core::GlobalLightController::Instance();
    renderObject = object;
    Engine::Transform* point = objectToRenderPoint.Get();
    // Without a point the studio itself holds the object, and startRotation then turns the whole
    // studio. SetRenderPointLocalPosition and RotateModelByY have no such fallback and do nothing.
    if (point == nullptr) point = transform();
    if (object != nullptr) {
        object->SetParent(point, false);
        object->SetLocalPosition(glm::vec3(0.0f));
        // The quaternion takes w first, so this is no rotation: the object follows the point,
        // which alone carries startRotation.
        object->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (startRotation) point->SetLocalEulerAngles(*startRotation);
}

void RenderCameraStudio::SetRenderPointLocalPosition(const glm::vec3& localPosition) {
    if (Engine::Transform* point = objectToRenderPoint.Get()) point->SetLocalPosition(localPosition);
}

void RenderCameraStudio::SetAdditionalObject(Engine::Transform* object, const glm::vec3& localPosition,
                                             const glm::vec3& localRotation, const glm::vec3& localScale) {
    if (object == nullptr) return;
    Engine::Transform* point = objectToRenderPoint.Get();
    // Parenting comes first, so the pose set below is relative to the point.
    object->SetParent(point != nullptr ? point : transform(), false);
    object->SetLocalPosition(localPosition);
    object->SetLocalEulerAngles(localRotation);
    object->SetLocalScale(localScale);
}

void RenderCameraStudio::RotateModelByY(float rotateOn) {
    if (Engine::Transform* point = objectToRenderPoint.Get()) point->Rotate(glm::vec3(0.0f, rotateOn, 0.0f));
}

void RenderCameraStudio::OnDestroy() {
    if (Core::GlobalLightController* lights = globalLightController.Get()) lights->EnableGlobalLight(true);
    Leave();
}

void RenderCameraStudio::Leave() {
    if (!isListed_) return;
    isListed_ = false;
    auto& studios = Studios();
    studios.erase(std::remove(studios.begin(), studios.end(), this), studios.end());
}

}  // namespace Behaviour

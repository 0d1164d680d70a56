#pragma once
// The renderers of models into the UI. ModelRenderer: the abstract base,
// one virtual operation (the local position of the studio's render point).
//
// UiObjectRenderer<T>: renders an object of type T made from a template.
// StartRendering(template, startRotation): activates its own object, makes
// the studio from renderCameraStudioTemplate, a render texture of
// renderTextureSize with no depth buffer and 8-bit RGBA channels, and the
// object from the template; makes the texture the studio camera's target
// and the raw image's texture, hands the object's transform to the studio
// (with the start rotation) and returns the object. A studio template that
// carries no studio, or a studio without its camera, is an error naming
// the template; nothing is made then. When the renderer is destroyed it
// runs its clean-up (OnRendererDestroyed, overridable): destroys the
// studio's object, releases the render texture and frees it.
//
// UiBehaviourRenderer<T>: the rendered object is a component; its transform
// is the rendered one. UiSceneObjectSelfRenderer: renders a copy of
// `template` (a scene object) when it starts, with no start rotation.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "behaviour/model/character_preview_renderer.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/raw_image.hpp"

namespace Behaviour {

// A render texture's size in pixels.
struct RenderTextureSize {
    int x = 512;
    int y = 512;
};
BOOST_DESCRIBE_STRUCT(RenderTextureSize, (), (x, y))

class ModelRenderer : public Engine::Behaviour, public IModelRenderer {
public:
    void SetRenderPointLocalPosition(const glm::vec3& localPosition) override = 0;

    BOOST_DESCRIBE_CLASS(ModelRenderer, (), (), (), ())
};

template <class T>
class UiObjectRenderer : public ModelRenderer {
public:
    Engine::Ref<Engine::UI::RawImage> rawImage;
    RenderTextureSize renderTextureSize;
    Engine::Ref<Engine::GameObject> renderCameraStudioTemplate;

    ~UiObjectRenderer() override = default;

    void SetRenderPointLocalPosition(const glm::vec3& localPosition) override {
        if (RenderCameraStudio* studio = renderCameraStudio.Get()) studio->SetRenderPointLocalPosition(localPosition);
    }
    virtual Engine::Transform* RenderedObjectTransform() const = 0;

    T* RenderedObject() const { return renderedObject.Get(); }
    RenderCameraStudio* Studio() const { return renderCameraStudio.Get(); }
    Engine::RenderTexture* RenderTexture() const { return renderTexture.get(); }

    void OnDestroy() override { OnRendererDestroyed(); }

    BOOST_DESCRIBE_CLASS(UiObjectRenderer, (ModelRenderer), (rawImage, renderTextureSize, renderCameraStudioTemplate),
                         (), ())

protected:
    virtual void OnRendererDestroyed() {
        // The studio goes at the end of the frame; it renders no more meanwhile.
        if (RenderCameraStudio* studio = renderCameraStudio.Get()) {
            studio->SetEnabled(false);
            Engine::Destroy(studio->gameObject());
        }
        renderCameraStudio.Reset();
        if (Engine::UI::RawImage* image = rawImage.Get()) image->texture.Reset();
        if (renderTexture) {
            renderTexture->Release();
            renderTexture.reset();
        }
    }

    T* StartRendering(const T* original, const std::optional<glm::vec3>& startCharacterRotation) {
        gameObject()->SetActive(true);
        Engine::GameObject* studioTemplate = renderCameraStudioTemplate.Get();
        Engine::GameObject* studioObject = studioTemplate != nullptr ? Engine::Instantiate(studioTemplate) : nullptr;
        RenderCameraStudio* studio =
            studioObject != nullptr ? studioObject->GetComponent<RenderCameraStudio>() : nullptr;
        if (studio == nullptr || studio->Camera() == nullptr) {
            if (studioObject != nullptr) Engine::Destroy(studioObject);
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                "The render studio template \"" +
                Engine::Log::Printable(studioTemplate != nullptr ? studioTemplate->name() : std::string()) +
                "\" has no studio camera; nothing is rendered");
            return nullptr;
        }
        if (RenderCameraStudio* previous = renderCameraStudio.Get()) Engine::Destroy(previous->gameObject());
        renderCameraStudio = studio;
        renderTexture = std::make_unique<Engine::RenderTexture>(renderTextureSize.x, renderTextureSize.y, 0,
                                                                Engine::GraphicsFormat::R8G8B8A8_UNorm);
        T* made = original != nullptr ? Engine::Instantiate(original) : nullptr;
        renderedObject = made;
        studio->Camera()->targetTexture = renderTexture.get();
        if (Engine::UI::RawImage* image = rawImage.Get()) image->texture = renderTexture.get();
        studio->SetObjectToRender(RenderedObjectTransform(), startCharacterRotation);
        return made;
    }

    Engine::Ref<T> renderedObject;
    Engine::Ref<RenderCameraStudio> renderCameraStudio;
    std::unique_ptr<Engine::RenderTexture> renderTexture;
};

template <class T>
class UiBehaviourRenderer : public UiObjectRenderer<T> {
public:
    Engine::Transform* RenderedObjectTransform() const override {
        T* rendered = this->renderedObject.Get();
        return rendered != nullptr ? rendered->transform() : nullptr;
    }

    BOOST_DESCRIBE_CLASS(UiBehaviourRenderer, (UiObjectRenderer<T>), (), (), ())
};

class UiSceneObjectSelfRenderer : public UiObjectRenderer<Engine::GameObject> {
public:
    Engine::Ref<Engine::GameObject> templateObject;

    Engine::Transform* RenderedObjectTransform() const override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(UiSceneObjectSelfRenderer, (UiObjectRenderer<Engine::GameObject>), (templateObject), (), ())
};

}  // namespace Behaviour

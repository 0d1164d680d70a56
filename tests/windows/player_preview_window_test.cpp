// The sample content's player preview window, opened by the window manager:
// its show starts the preview's renders (one a frame, into the texture its
// raw image shows), its close button ends them with the window, a hide that
// keeps the window stops them until the next show, and a copy placed by
// hand shows itself.
#include "windows/player_preview_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "behaviour/ui_main_character_renderer.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "hud_fixture.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/raw_image.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "units/main_character.hpp"
#include "units/unit_model.hpp"

namespace {

using Behaviour::RenderCameraStudio;
using Behaviour::UiMainCharacterRenderer;
using Windows::PlayerPreviewWindow;

class PlayerPreviewWindowTest : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        rendered = Engine::Camera::OnRendered().Subscribe(
            [this](const Engine::CameraRender& render) { renders.push_back(render.target); });
    }
    void TearDown() override {
        rendered = {};
        HudFixture::TearDown();
    }
    // The renders of `n` frames.
    std::vector<Engine::RenderTexture*> Frames(int n) {
        renders.clear();
        StepFrames(n, 0.05f);
        return renders;
    }
    static UiMainCharacterRenderer* Preview(PlayerPreviewWindow* window) { return window->mainCharacterRenderer.Get(); }
    static int Studios() { return static_cast<int>(RenderCameraStudio::AllRenderers().size()); }

    Engine::Subscription rendered;
    std::vector<Engine::RenderTexture*> renders;
};

TEST_F(PlayerPreviewWindowTest, OpeningStartsThePreviewAndTheCloseButtonEndsItWithTheWindow) {
    EXPECT_TRUE(Frames(3).empty());
    PlayerPreviewWindow* window = manager->ShowWindow<PlayerPreviewWindow>();
    ASSERT_NE(window, nullptr);
    UiMainCharacterRenderer* preview = Preview(window);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->MainCharacter(), nullptr) << "the preview character is made at the show";
    ASSERT_NE(preview->RenderTexture(), nullptr);
    EXPECT_EQ(preview->rawImage->texture.Get(), preview->RenderTexture()) << "the raw image shows the renders";
    EXPECT_EQ(Studios(), 1);
    const std::vector<Engine::RenderTexture*> shown = Frames(10);
    EXPECT_EQ(shown, std::vector<Engine::RenderTexture*>(10, preview->RenderTexture())) << "one render a frame";

    const Engine::Ref<Units::MainCharacter> character(preview->MainCharacter());
    const Engine::Ref<PlayerPreviewWindow> windowRef(window);
    Engine::Transform* close = window->transform()->Find("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->GetComponent<Engine::UI::Button>()->Press();
    Frames(10);  // the hide animation and the end of its frame
    EXPECT_FALSE(windowRef);
    EXPECT_FALSE(character) << "the preview character goes with the window";
    EXPECT_EQ(Studios(), 0);
    EXPECT_TRUE(Frames(5).empty()) << "nothing renders once the window is closed";
    EXPECT_EQ(manager->GetActiveWindow<PlayerPreviewWindow>(), nullptr);
}

// What the studio's camera draws into the texture: the preview character's
// body, a skinned mesh with triangles in its skin's material, bent by its
// bones. A body renderer without a mesh leaves the window's preview empty.
TEST_F(PlayerPreviewWindowTest, TheStudiosRenderDrawsThePreviewCharactersBody) {
    PlayerPreviewWindow* window = manager->ShowWindow<PlayerPreviewWindow>();
    ASSERT_NE(window, nullptr);
    UiMainCharacterRenderer* preview = Preview(window);
    ASSERT_NE(preview->MainCharacter(), nullptr);
    Frames(3);
    Units::UnitModel* model = preview->MainCharacter()->GetUnitModel();
    ASSERT_NE(model, nullptr);
    Engine::SkinnedMeshRenderer* body = model->SkinnedMeshRenderer();
    ASSERT_NE(body, nullptr) << "the preview's body is a skinned mesh";
    const std::vector<Engine::Renderer*> drawn = preview->Studio()->Camera()->LastRenderedRenderers();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), body), drawn.end()) << "the studio's camera sees the body";
    const Engine::Mesh* mesh = body->sharedMesh.Get();
    ASSERT_NE(mesh, nullptr) << "a body without a mesh draws nothing";
    ASSERT_GT(mesh->subMeshCount(), 0);
    EXPECT_FALSE(mesh->GetTriangles(0).empty());
    ASSERT_FALSE(body->sharedMaterials.empty());
    EXPECT_NE(body->sharedMaterials[0].Get(), nullptr) << "the body shows in its skin's colour";
    EXPECT_EQ(mesh->boneWeights.size(), mesh->vertices.size());
    ASSERT_FALSE(body->bones.empty());
    for (const Engine::Ref<Engine::Transform>& bone : body->bones) {
        ASSERT_NE(bone.Get(), nullptr);
        EXPECT_TRUE(bone->IsChildOf(preview->Studio()->transform())) << "the bones stand in the studio";
    }
}

// A sideways drag over the preview area turns the model in its studio: the
// drag's step is a share of the area's width, so an area the controller
// does not know would turn nothing.
TEST_F(PlayerPreviewWindowTest, ADragOverThePreviewTurnsTheModel) {
    PlayerPreviewWindow* window = manager->ShowWindow<PlayerPreviewWindow>();
    ASSERT_NE(window, nullptr);
    UiMainCharacterRenderer* preview = Preview(window);
    Frames(3);
    Map::Ui::LocalDragController* drag = preview->rotateCharacterDragController.Get();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->rectTransform.Get(), nullptr) << "the drag knows its area";
    Engine::Transform* point = preview->Studio()->objectToRenderPoint.Get();
    ASSERT_NE(point, nullptr);
    const glm::vec3 before = point->localEulerAngles();
    Engine::UI::PointerEventData step;
    step.delta = {80.0f, 0.0f};
    drag->OnDrag(step);
    const glm::vec3 after = point->localEulerAngles();
    EXPECT_GT(std::abs(after.y - before.y), 1.0f) << "turned about its vertical axis";
    EXPECT_NEAR(after.x, before.x, 1e-3f);
}

TEST_F(PlayerPreviewWindowTest, AHideThatKeepsTheWindowStopsTheRendersUntilTheNextShow) {
    PlayerPreviewWindow* window = manager->ShowWindow<PlayerPreviewWindow>();
    ASSERT_NE(window, nullptr);
    Frames(10);
    window->Hide(nullptr, false);
    Frames(10);
    EXPECT_TRUE(Frames(5).empty()) << "hidden: no renders";
    window->Show();
    Frames(10);
    EXPECT_EQ(Studios(), 1) << "the new show's studio replaces the first";
    const std::vector<Engine::RenderTexture*> again = Frames(3);
    EXPECT_EQ(again, std::vector<Engine::RenderTexture*>(3, Preview(window)->RenderTexture()));
}

TEST_F(PlayerPreviewWindowTest, ACopyPlacedByHandShowsItselfAndRenders) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate("windows/PlayerPreviewWindow");
    ASSERT_NE(original, nullptr);
    auto* window = Engine::Instantiate(original)->GetComponent<PlayerPreviewWindow>();
    ASSERT_NE(window, nullptr);
    Frames(10);
    EXPECT_TRUE(window->IsShowed());
    EXPECT_EQ(Frames(3).size(), 3u);
    Engine::DestroyImmediate(window->gameObject());
    EXPECT_TRUE(Frames(3).empty()) << "the studio renders no more, and goes at the end of the frame";
    EXPECT_EQ(Studios(), 0);
}

}  // namespace

// Models rendered into the UI: two studios far along x and apart, each
// rendering once a frame into its own texture and seeing only its own
// model; the scene's main light off around a studio's lit render, and on
// for a studio without light; the clean-up of a destroyed renderer; a
// studio template without a camera; the shop preview's choice of items.
#include "behaviour/unit_ui/model_renderers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/model/character_preview_renderer.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "core/visual/global_light_controller.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/raw_image.hpp"

namespace {

using Behaviour::RenderCameraStudio;
using Behaviour::UiSceneObjectSelfRenderer;

// Builds templates under an inactive holder, lets preview renderers copy them and checks what the
// copied cameras draw, in which light and into which texture. SetUp makes the holder, the model
// and the scene's light; Studio and Renderer then build one template and one preview from it. The
// tests step at least one frame before they read a preview's studio, texture or rendered object.
// The shop preview test goes another way: it runs its setup object against a recording preview and
// compares the list of calls, so there the order of calls matters as much as their content.
class ModelRenderersTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // before the first object is created.
        PlatformTest::SetUp();
        // Templates stand under an inactive holder: they never wake, their
        // copies do.
        holder = Engine::GameObject::Create("Templates");
        holder->SetActive(false);
        Engine::GameObject* lightObject = Engine::GameObject::Create("Sun");
        mainLight = lightObject->AddComponent<Engine::Light>();
        lights = Engine::GameObject::Create("Lights")->AddComponent<Core::GlobalLightController>();
        lights->mainLight = mainLight;
        model = Child("Model", holder);
        model->AddComponent<Engine::MeshRenderer>();
    }

    // The object gets its parent before it is returned. A component that the caller adds under the
    // inactive holder therefore finds its object inactive already; adding first and parenting
    // later would let it wake.
    Engine::GameObject* Child(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    // A studio: the camera 3 units behind the render point, looking at it.
    Engine::GameObject* Studio(bool withLight, bool withCamera = true) {
        Engine::GameObject* root = Child("Studio", holder);
        auto* studio = root->AddComponent<RenderCameraStudio>();
        // Without a camera the field stays empty; that is the incomplete template one of the tests
        // needs.
        if (withCamera) studio->camera = Child("Camera", root)->AddComponent<Engine::Camera>();
        studio->cameraInfoIfClothesEnabled.position = glm::vec3(0.0f, 1.0f, -3.0f);
        // The first test reads this 40 back from the copied camera, so the two values have to
        // change together.
        studio->cameraInfoIfClothesEnabled.fieldOfView = 40.0f;
        studio->objectToRenderPoint = Child("Point", root)->transform();
        // The light gets a child object of its own, because the tests follow its state through
        // that object's active flags and not through the component's enabled flag.
        if (withLight) studio->lightIfClothesEnabled = Child("StudioLight", root)->AddComponent<Engine::Light>();
        return root;
    }
    UiSceneObjectSelfRenderer* Renderer(Engine::GameObject* studioTemplate) {
        Engine::GameObject* object = Engine::GameObject::Create("Preview");
        // Inactive while the fields are filled: the component wakes only at the SetActive(true)
        // below, when the studio template, the model and the image are all in place.
        object->SetActive(false);
        auto* renderer = object->AddComponent<UiSceneObjectSelfRenderer>();
        renderer->renderCameraStudioTemplate = studioTemplate;
        // Every preview gets the same model template, so what tells two previews apart is the copy
        // each one makes.
        renderer->templateObject = model;
        // The image is a child of the preview's object and goes down with it, unless a test moves
        // it elsewhere first.
        renderer->rawImage = Child("Image", object)->AddComponent<Engine::UI::RawImage>();
        object->SetActive(true);
        return renderer;
    }

    // Stays inactive through all the tests; activating it would wake the templates themselves
    // beside their copies.
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* model = nullptr;
    Engine::Light* mainLight = nullptr;
    Core::GlobalLightController* lights = nullptr;
};

TEST_F(ModelRenderersTest, TwoStudiosStandApartAndEachRendersItsOwnModelOnceAFrame) {
    UiSceneObjectSelfRenderer* a = Renderer(Studio(false));
    UiSceneObjectSelfRenderer* b = Renderer(Studio(false));
    StepFrames(1);
    ASSERT_NE(a->Studio(), nullptr);
    ASSERT_NE(b->Studio(), nullptr);
    ASSERT_EQ(RenderCameraStudio::AllRenderers().size(), 2u);
    // The preview made first is expected at x = 1000 and the second 100 units further on, at 1100,
    // which keeps each model out of the other camera's view.
    EXPECT_FLOAT_EQ(a->Studio()->transform()->position().x, 1000.0f);
    EXPECT_FLOAT_EQ(b->Studio()->transform()->position().x, 1100.0f);
    for (UiSceneObjectSelfRenderer* renderer : {a, b}) {
        Engine::Camera* camera = renderer->Studio()->Camera();
        EXPECT_FALSE(camera->enabled()) << "renders only on request";
        Engine::RenderTexture* texture = renderer->RenderTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 512);
        EXPECT_EQ(texture->height(), 512);
        EXPECT_EQ(texture->depth(), 0);
        EXPECT_EQ(texture->graphicsFormat(), Engine::GraphicsFormat::R8G8B8A8_UNorm);
        // Camera and image have to share one texture: with two different ones the image would show
        // something this camera never draws.
        EXPECT_EQ(camera->targetTexture.Get(), texture);
        EXPECT_EQ(renderer->rawImage->texture.Get(), texture);
        EXPECT_EQ(renderer->RenderedObject()->transform()->parent(), renderer->Studio()->objectToRenderPoint.Get());
        EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    }
    // Counted after the first frame, so the check doesn't depend on how many renders the start
    // took: three more frames have to give exactly three more renders.
    const int before = a->Studio()->Camera()->RenderCount();
    StepFrames(3);
    EXPECT_EQ(a->Studio()->Camera()->RenderCount(), before + 3);
    const auto seenByA = a->Studio()->Camera()->LastRenderedRenderers();
    ASSERT_EQ(seenByA.size(), 1u) << "its own model only";
    // Both models are copies of one template, so a count of one doesn't prove whose it is;
    // comparing the component's address does.
    EXPECT_EQ(seenByA[0], a->RenderedObject()->GetComponent<Engine::MeshRenderer>());
    const auto seenByB = b->Studio()->Camera()->LastRenderedRenderers();
    ASSERT_EQ(seenByB.size(), 1u);
    EXPECT_EQ(seenByB[0], b->RenderedObject()->GetComponent<Engine::MeshRenderer>());
}

// The scene's main light is off during a lit studio's render and on again
// after it; a studio without light renders in the scene's light.
TEST_F(ModelRenderersTest, TheMainLightIsOffOnlyAroundALitStudiosRender) {
    struct Seen {
        bool mainLight;
        bool studioLight;
    };
    std::vector<Seen> seen;
    // The lights are read inside the callback because after StepFrames they are already switched
    // back. The subscription is declared after the vector and so destroyed before it, as the
    // callback writes into the vector by reference.
    Engine::Subscription heard = Engine::Camera::OnRendered().Subscribe([&](const Engine::CameraRender& render) {
        // Finds the studio as the direct parent of the camera, which holds only while Studio()
        // puts the camera right under the root.
        auto* studio = render.camera->transform()->parent()->gameObject()->GetComponent<RenderCameraStudio>();
        Engine::Light* own = studio->lightIfClothesEnabled.Get();
        // A studio without a light gives false here; the null test comes first, so nothing is read
        // through an empty pointer.
        seen.push_back({mainLight->enabled(), own != nullptr && own->gameObject()->activeInHierarchy()});
    });
    UiSceneObjectSelfRenderer* lit = Renderer(Studio(true));
    StepFrames(1);
    ASSERT_NE(lit->Studio(), nullptr);
    EXPECT_FALSE(lit->Studio()->lightIfClothesEnabled->gameObject()->activeSelf()) << "off between renders";
    // Drops what the starting frame recorded, so that exactly one render, that of the next frame,
    // is judged.
    seen.clear();
    StepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].mainLight);
    EXPECT_TRUE(seen[0].studioLight);
    EXPECT_TRUE(mainLight->enabled());
    EXPECT_FALSE(lit->Studio()->lightIfClothesEnabled->gameObject()->activeSelf());

    // The lit preview has to go first: its studio would otherwise add a second entry per frame and
    // mix a dark main light into the result.
    Engine::DestroyImmediate(lit->gameObject());
    Renderer(Studio(false));
    StepFrames(1);
    seen.clear();
    StepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].mainLight) << "no studio light: the scene's";
}

// A destroyed renderer takes its studio and its texture with it, and the
// main light is on whatever happened meanwhile.
TEST_F(ModelRenderersTest, ADestroyedRendererReleasesItsStudioAndTexture) {
    UiSceneObjectSelfRenderer* renderer = Renderer(Studio(true));
    StepFrames(2);
    // Held by Ref, since a raw pointer couldn't tell that the studio is gone; the Ref turns false,
    // as checked below.
    Engine::Ref<RenderCameraStudio> studio(renderer->Studio());
    ASSERT_TRUE(studio);
    Engine::Ref<Engine::UI::RawImage> image(renderer->rawImage.Get());
    mainLight->SetEnabled(false);  // as if a render had been cut short
    Engine::DestroyImmediate(renderer->gameObject());
    // One frame passes before the checks, which also leaves room for a destruction that takes
    // effect only at the end of a frame.
    StepFrames(1);
    EXPECT_FALSE(studio);
    EXPECT_TRUE(RenderCameraStudio::AllRenderers().empty());
    EXPECT_TRUE(mainLight->enabled());

    // The image outlives its renderer: it shows no texture then.
    UiSceneObjectSelfRenderer* other = Renderer(Studio(false));
    StepFrames(1);
    Engine::Ref<Engine::UI::RawImage> otherImage(other->rawImage.Get());
    // Moved out from under the preview, or the image would be destroyed together with it and there
    // would be nothing left to look at.
    otherImage->transform()->SetParent(nullptr, true);
    Engine::DestroyImmediate(other->gameObject());
    ASSERT_TRUE(otherImage);
    EXPECT_FALSE(otherImage->texture);
}

TEST_F(ModelRenderersTest, AStudioTemplateWithoutACameraRendersNothingAndSaysWhich) {
    Engine::GameObject* studioTemplate = Studio(false, false);
    // Named before the preview is made, because the expected log line quotes the template's name.
    studioTemplate->SetName("BrokenStudio");
    EXPECT_EQ(studioTemplate->GetComponent<RenderCameraStudio>()->CheckContent(),
              "a render camera studio needs its camera");
    UiSceneObjectSelfRenderer* renderer = Renderer(studioTemplate);
    StepFrames(2);
    EXPECT_EQ(renderer->Studio(), nullptr);
    EXPECT_EQ(renderer->RenderedObject(), nullptr);
    EXPECT_EQ(renderer->RenderTexture(), nullptr);
    // One line after two frames: the message must not come again with each frame.
    EXPECT_EQ(CountLogsContaining("\"BrokenStudio\" has no studio camera"), 1);
    EXPECT_TRUE(RenderCameraStudio::AllRenderers().empty());
}

// An item that can be worn, of one equipment type.
class WearableItem : public Testing::TestBackpackItem, public Inventory::IEquippableItem {
public:
    WearableItem(const std::string& key, Combat::EquipmentType type) : TestBackpackItem(key, 1), type(type) {}
    Combat::EquipmentType EquipmentType() const override { return type; }
    bool CanBeEquippable() const override { return true; }
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override { return nullptr; }
    bool CanBeUnEquippable(bool&) const override { return true; }
    // Builds a new item from the key and the type alone; a field added to this class has to be
    // passed on here too, or clones lose it.
    std::shared_ptr<Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<WearableItem>(Key(), type);
    }

    Combat::EquipmentType type;
};

// A player preview that writes down what the shop's setup asks of it.
class RecordingPreview : public Behaviour::IModelRenderer, public Behaviour::IMainCharacterPreviewRenderer {
public:
    // Writes down only y, cut to a whole number: (0, 5, 0) becomes "point 5". Positions in the
    // tests therefore have to be whole and differ in y.
    void SetRenderPointLocalPosition(const glm::vec3& position) override {
        calls.push_back("point " + std::to_string(static_cast<int>(position.y)));
    }
    // Returning itself is what makes this renderer a player preview; NotAPreview below doesn't
    // override this and so gets the log line instead.
    IMainCharacterPreviewRenderer* AsMainCharacterPreview() override { return this; }
    // Each flag leaves a word or a dash, so craft on, copy off and speed 2 read "begin craft -
    // x2".
    void BeginPreview(bool craftWeapon, bool copying, float speed) override {
        calls.push_back(std::string("begin ") + (craftWeapon ? "craft" : "-") + (copying ? " copy" : " -") + " x" +
                        std::to_string(static_cast<int>(speed)));
    }
    // Keeps the keys in the order given, so a comparison checks the order of the items too; an
    // empty list leaves just "wear".
    void EquipVisualItems(const std::vector<ItemPtr>& items) override {
        std::string text = "wear";
        for (const ItemPtr& item : items) text += " " + item->Key();
        calls.push_back(text);
    }
    void FixWeapon(const std::string& key, const glm::vec3&, const glm::vec3&, const glm::vec3&) override {
        calls.push_back("fix " + key);
    }
    // Writes down only x of the position, so a bag placed at (2, 0, 0) ends in "at 2".
    void CreateAdditionalBackpackItem(const std::string& key, const glm::vec3& position, const glm::vec3&,
                                      const glm::vec3&) override {
        calls.push_back("beside " + key + " at " + std::to_string(static_cast<int>(position.x)));
    }

    std::vector<std::string> calls;
};

Inventory::ItemData Wearable(const std::string& key, Combat::EquipmentType type) {
    return Inventory::ItemData(std::make_shared<WearableItem>(key, type));
}

// Overriding entries hide the rewards of their type; a bag goes beside the
// model (the last one), not on its back; a reward that cannot be worn is
// skipped; a renderer that is not a player preview shows nothing.
TEST_F(ModelRenderersTest, TheShopPreviewWearsTheRewardsTheOverridesLeaveAndShowsTheBagBeside) {
    using Combat::EquipmentType;
    Behaviour::MainCharacterCustomPreviewRenderer setup;
    setup.backpackLocalPosition = glm::vec3(2.0f, 0.0f, 0.0f);
    setup.weaponKeyForCustomTransform = "weapon_axe";
    const std::vector<Inventory::ItemData> rewards = {
        Wearable("hat_cap", EquipmentType::Hat),
        Wearable("body_jacket", EquipmentType::Body),
        Wearable("backpack_small", EquipmentType::Backpack),
        Inventory::ItemData(std::make_shared<Testing::TestBackpackItem>("collectable_wood", 3)),
        Wearable("backpack_big", EquipmentType::Backpack),
    };
    // No item has this key, so one entry shows two things: the cap is hidden although nothing
    // replaces it, and the failed replacement is logged once.
    const std::vector<Behaviour::OverridenEquippedItem> overrides = {{EquipmentType::Hat, "no_such_hat"}};
    RecordingPreview preview;
    setup.StartRendering(preview, rewards, &overrides, glm::vec3(0.0f, 5.0f, 0.0f), 2.0f);
    // Of five rewards one is worn: the override hides the cap, both bags are held back because
    // they get a custom position, and the wood isn't wearable. Of the two bags only the later one,
    // backpack_big, appears beside the model.
    EXPECT_EQ(preview.calls, (std::vector<std::string>{"begin craft - x2", "point 5", "wear body_jacket",
                                                       "fix weapon_axe", "beside backpack_big at 2"}));
    EXPECT_EQ(CountLogsContaining("\"no_such_hat\" is no equippable item"), 1) << "no store makes the key";

    preview.calls.clear();
    // With custom positions off, both bags are worn like other items and none is placed beside the
    // model. The null overrides bring the cap back, and the empty position leaves out the "point"
    // call.
    setup.shouldSetCustomPositionsForBackpack = false;
    setup.StartRendering(preview, rewards, nullptr, std::nullopt, 1.0f);
    EXPECT_EQ(preview.calls,
              (std::vector<std::string>{"begin craft - x1", "wear hat_cap body_jacket backpack_small backpack_big",
                                        "fix weapon_axe"}));

    struct NotAPreview : Behaviour::IModelRenderer {
        void SetRenderPointLocalPosition(const glm::vec3&) override {}
    } plain;
    // Same setup and same rewards as in the call before, so the kind of renderer alone makes the
    // difference.
    setup.StartRendering(plain, rewards, nullptr, std::nullopt, 1.0f);
    EXPECT_EQ(CountLogsContaining("needs a player preview renderer"), 1);
}

}  // namespace

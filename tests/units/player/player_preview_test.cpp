// The player preview rendered into the UI: a preview character set up by
// its initializer in a studio, turned by the drag area, its weapon's
// transform and outline materials fixed, a bag beside it, and everything
// released when the renderer goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/ui_main_character_renderer.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "combat/weapon.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "core/visual/global_light_controller.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "units/main_character_initializer.hpp"
#include "units/player/player_fixture.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Behaviour::RenderCameraStudio;
using Behaviour::UiMainCharacterRenderer;

// Drives UiMainCharacterRenderer from start to destruction on templates built in code. SetUp
// registers a player as the preview template, keeps a studio template under an inactive holder and
// lists a bag asset; Renderer() then wires a renderer to them, and StartRendering copies the
// character into a studio. That call has to come before the studio, the character or its weapon is
// used. The tests raise drag events by hand and compare materials by pointer, which tells a shared
// asset from a copy.
std::unique_ptr<Engine::Material> NamedMaterial(const char* name, const char* shader) {
    auto material = std::make_unique<Engine::Material>();
    material->SetName(name);
    material->shader = shader;
    return material;
}

class PlayerPreviewTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        mainLight = Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();
        // The controller is given the light so that the release test can check that the scene's
        // main light is still on after a preview has come and gone.
        Engine::GameObject::Create("Lights")->AddComponent<Core::GlobalLightController>()->mainLight = mainLight;
        // The preview template: a player standing far from the studios, its
        // fist drawn with an outline material, a weapon material and a plain
        // one.
        Units::MainCharacter* previewTemplate = MakePlayer("PlayerPreview");
        previewTemplate->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -500.0f));
        auto* fistRenderer = fist->gameObject()->AddComponent<Engine::MeshRenderer>();
        // The order matters to the outline test: the first material is to be dropped, the second
        // replaced and the third kept, which leaves the replacement at index 0 and the plain one
        // at index 1.
        fistRenderer->sharedMaterials = {outline.get(), weaponMaterial.get(), plain.get()};
        Core::CommonObjectsData::Instance()->playerPreviewTemplate = previewTemplate;

        holder = Engine::GameObject::Create("Templates");
        // Switched off before the studio is put under it, so the template's components are added
        // to an object that is already inactive. The release test expects the list of studios to
        // be empty while this template still exists.
        holder->SetActive(false);
        Engine::GameObject* studioObject = Child("Studio", holder);
        auto* studio = studioObject->AddComponent<RenderCameraStudio>();
        studio->camera = Child("Camera", studioObject)->AddComponent<Engine::Camera>();
        studio->objectToRenderPoint = Child("Point", studioObject)->transform();
        studio->lightIfClothesEnabled = Child("StudioLight", studioObject)->AddComponent<Engine::Light>();
        studioTemplate = studioObject;

        // A bag whose clothes show beside the model.
        bags = std::make_unique<Inventory::BackpackContainerItems>();
        Inventory::BackpackContainerItems::Entry bag;
        bag.key = "backpack_test";
        bag.value.itemKey = "backpack_test";
        bag.value.visualEquipmentInfo.clothesTemplate = "clothes/Cap";
        bags->items.push_back(bag);
        auto& listed = FyrnCommon::Singleton::SingletonDefaultObjects::Instance()->settingsAssets;
        // The list refers to the asset without owning it; the fixture's unique_ptr does.
        listed.insert(listed.begin(), Engine::Ref<Engine::SettingsAsset>(bags.get()));
    }
    void TearDown() override {
        PlayerFixture::TearDown();
        // Freed after the base tear-down, so the listed asset outlives the objects that may look
        // it up.
        bags.reset();
    }

    static Engine::GameObject* Child(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The parent is set before the caller adds components, so they start out under the
        // parent's active state.
        object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    UiMainCharacterRenderer* Renderer() {
        Engine::GameObject* object = Engine::GameObject::Create("Preview");
        // Inactive while the fields are filled, so code that runs on activation finds the
        // template, the image and the drag area in place.
        object->SetActive(false);
        auto* renderer = object->AddComponent<UiMainCharacterRenderer>();
        renderer->renderCameraStudioTemplate = studioTemplate;
        renderer->rawImage = Child("Image", object)->AddComponent<Engine::UI::RawImage>();
        // Also kept in the fixture, because the tests raise the drag events on it themselves.
        drag = Child("Drag", object)->AddComponent<Map::Ui::LocalDragController>();
        renderer->rotateCharacterDragController = drag;
        renderer->oldOutlineMaterial = outline.get();
        // Matches the shader of the "Blade" material and of no other on the fist, so that one is
        // picked for replacement.
        renderer->oldShaderWithOutline = "Hordefall/WeaponOutline";
        renderer->newShaderWithOutline = "Hordefall/PreviewOutline";
        renderer->width = 2.0f;
        renderer->minWidth = 1.0f;
        renderer->maxWidth = 3.0f;
        renderer->outlineColor = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        object->SetActive(true);
        return renderer;
    }
    // Needs a renderer that has started, since the character is used without a null check. A
    // missing weapon component or weapon gives null, which the caller has to test.
    static Engine::Transform* Fist(UiMainCharacterRenderer* renderer) {
        auto* weapons = renderer->MainCharacter()->GetUnitComponent<Units::UnitWeaponComponent>();
        return weapons != nullptr && weapons->CurrentWeapon() != nullptr
                   ? weapons->CurrentWeapon()->WeaponObject()->transform()
                   : nullptr;
    }

    // The three materials are made with the fixture, before SetUp hands out raw pointers to them,
    // and they live until after TearDown.
    std::unique_ptr<Engine::Material> outline = NamedMaterial("Outline", "Hordefall/Outline");
    std::unique_ptr<Engine::Material> weaponMaterial = NamedMaterial("Blade", "Hordefall/WeaponOutline");
    std::unique_ptr<Engine::Material> plain = NamedMaterial("Handle", "Hordefall/Unit");
    std::unique_ptr<Inventory::BackpackContainerItems> bags;
    Engine::Light* mainLight = nullptr;
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* studioTemplate = nullptr;
    Map::Ui::LocalDragController* drag = nullptr;
};

// The preview character is a copy set up as a preview; a drag step of a
// tenth of the area's width in a 1/60 s frame turns it by about -37.7
// degrees about its vertical axis.
TEST_F(PlayerPreviewTest, ThePreviewStandsInItsStudioAndTurnsWithTheDrag) {
    UiMainCharacterRenderer* renderer = Renderer();
    Units::MainCharacter* character = renderer->StartRendering(true, true, 1.0f);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(renderer->MainCharacter(), character);
    ASSERT_NE(renderer->MainCharacterInitializer(), nullptr);
    EXPECT_EQ(renderer->MainCharacterInitializer()->GetMainCharacter(), character);
    RenderCameraStudio* studio = renderer->Studio();
    ASSERT_NE(studio, nullptr);
    // The character hangs under the studio's point, which is why turning that point turns the
    // character.
    EXPECT_EQ(character->transform()->parent(), studio->objectToRenderPoint.Get());
    // One frame has to pass for the camera to render, and it also gives the drag below its frame
    // time.
    StepFrames(1);
    EXPECT_GE(studio->Camera()->RenderCount(), 1);
    // The vertical part, 0.3, must have no effect on the turn.
    drag->OnDragProcess.Raise({0.1f, 0.3f});
    // Angles are read back in the range 0 to 360, so a turn of -37.67 degrees shows as 322.33.
    EXPECT_NEAR(studio->objectToRenderPoint->localEulerAngles().y, 360.0f - 37.67f, 0.05f);
}

// FixWeapon moves the current weapon only for its own key; the outline fix
// drops the old outline, swaps the outlined material for a named copy with
// the new shader and the outline values, and keeps the rest.
TEST_F(PlayerPreviewTest, TheWeaponsTransformAndOutlineAreFixedForThePreview) {
    UiMainCharacterRenderer* renderer = Renderer();
    renderer->StartRendering(false, true, 1.0f);
    Engine::Transform* weapon = Fist(renderer);
    ASSERT_NE(weapon, nullptr);
    // A copy of the position, not a reference, so it keeps the old value while FixWeapon runs.
    const glm::vec3 before = weapon->localPosition();
    // The weapon in hand is the fist, so this key does not match and the whole call is ignored.
    renderer->FixWeapon("weapon_axe", glm::vec3(1, 2, 3), glm::vec3(0, 90, 0), glm::vec3(2.0f));
    EXPECT_EQ(weapon->localPosition(), before) << "another key changes nothing";
    renderer->FixWeapon("fist", glm::vec3(1, 2, 3), glm::vec3(0, 90, 0), glm::vec3(2.0f));
    EXPECT_EQ(weapon->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(weapon->localScale(), glm::vec3(2.0f));

    renderer->shouldFixWeaponOutline = true;
    // An empty list still runs the outline fix, which follows the flag set just before.
    renderer->EquipVisualItems({});
    auto* meshRenderer = weapon->gameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(meshRenderer, nullptr);
    // Three materials became two. The assertion also guards the fixed indexes used below.
    ASSERT_EQ(meshRenderer->sharedMaterials.size(), 2u);
    Engine::Material* copy = meshRenderer->sharedMaterials[0].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Blade(Clone)");
    EXPECT_EQ(copy->shader, "Hordefall/PreviewOutline");
    // The renderer must own the copy, as nothing in the test frees it.
    EXPECT_TRUE(meshRenderer->OwnsMaterial(copy));
    EXPECT_FLOAT_EQ(copy->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_UseOutline"), 1.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_OutlineMinWidth"), 1.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_OutlineMaxWidth"), 3.0f);
    EXPECT_EQ(copy->GetColor("_OutlineColor"), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // The same pointer as before: a material with another shader is kept and not cloned.
    EXPECT_EQ(meshRenderer->sharedMaterials[1].Get(), plain.get());
    EXPECT_EQ(weaponMaterial->shader, "Hordefall/WeaponOutline") << "the asset is untouched";
}

TEST_F(PlayerPreviewTest, ABagShowsBesideTheModel) {
    UiMainCharacterRenderer* renderer = Renderer();
    renderer->StartRendering(true, false, 1.0f);
    Engine::Transform* point = renderer->Studio()->objectToRenderPoint.Get();
    // The point already holds the character, so the test counts from here. The old count is also
    // the index of the new child: with one child before, the bag is child 1.
    const std::size_t children = point->childCount();
    renderer->CreateAdditionalBackpackItem("backpack_test", glm::vec3(1.5f, 0, 0), glm::vec3(0.0f), glm::vec3(0.5f));
    ASSERT_EQ(point->childCount(), children + 1);
    Engine::Transform* bag = point->GetChild(static_cast<int>(children));
    EXPECT_EQ(bag->localPosition(), glm::vec3(1.5f, 0, 0));
    EXPECT_EQ(bag->localScale(), glm::vec3(0.5f));
    // An unknown key adds no child and leaves one log line instead of failing.
    renderer->CreateAdditionalBackpackItem("backpack_missing", glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
    EXPECT_EQ(point->childCount(), children + 1);
    EXPECT_EQ(CountLogsContaining("\"backpack_missing\" has no clothes"), 1);
}

// A destroyed renderer takes its studio, its texture and its preview
// character, disposes the initializer, stops following the drag and leaves
// the main light on.
TEST_F(PlayerPreviewTest, ADestroyedRendererReleasesItsPreview) {
    UiMainCharacterRenderer* renderer = Renderer();
    // Engine::Ref turns false once its object is destroyed, so these two can be tested after the
    // renderer is gone.
    Engine::Ref<Units::MainCharacter> character(renderer->StartRendering(true, true, 1.0f));
    Engine::Ref<RenderCameraStudio> studio(renderer->Studio());
    // A plain pointer, compared with the list entries later but never followed, because the
    // initializer may no longer exist by then.
    Units::MainCharacterInitializer* initializer = renderer->MainCharacterInitializer();
    StepFrames(2);
    ASSERT_TRUE(character);
    ASSERT_TRUE(studio);
    Engine::Ref<Map::Ui::LocalDragController> area(drag);
    // The drag area is a child of the preview object and would be destroyed with it; taken out, it
    // survives and can still raise its event.
    area->transform()->SetParent(nullptr, true);
    Engine::DestroyImmediate(renderer->gameObject());
    StepFrames(1);
    EXPECT_FALSE(character);
    EXPECT_FALSE(studio);
    EXPECT_TRUE(RenderCameraStudio::AllRenderers().empty());
    const auto& initializers = Units::MainCharacterInitializer::AllCharacterInitializers();
    EXPECT_EQ(std::find(initializers.begin(), initializers.end(), initializer), initializers.end());
    EXPECT_TRUE(mainLight->enabled());
    // A handler left behind would act here on a destroyed renderer and studio.
    area->OnDragProcess.Raise({0.5f, 0.0f});  // nobody follows it any more
}

}  // namespace
}  // namespace Testing

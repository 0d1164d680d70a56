/*
 * Checks how a canvas scaler picks its factor, how a canvas update lays the root rectangle over
 * the screen with it, and how that carries into raycasts and native image sizes. The first test
 * runs a table over bare scalers, while the others share a fixture with one root canvas, a centred
 * image and an event system. A changed scaler setting reaches the canvas at an update, which is
 * either forced or part of a stepped frame, so a test has to run one before it can expect new
 * factors, rectangles or hits.
 */
#include "platform/ui/canvas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// A plain TEST without the platform fixture: the screen size is passed in as an argument, so the
// scaler needs neither an object nor a canvas.
TEST(CanvasScalerTest, TheFactorFollowsTheModeTheReferenceAndTheMatch) {
    struct Case {
        ScaleMode mode;
        glm::vec2 reference;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        glm::vec2 screen;
        float factor;
    };
    // The blend for 500 x 2000 on 1000 x 1000: the logarithms to base 2 of the ratios are 1 and
    // -1, a match of 0.5 averages them to 0, and 2 to the power 0 is 1. A match of 7 gives the
    // same as 1, so the value is clamped. Expand takes the smaller ratio and Shrink the larger.
    const std::vector<Case> cases = {
        {ScaleMode::ConstantPixelSize, {800, 600}, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, 1.5f},
        {ScaleMode::ScaleWithScreenSize, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, 1},
        {ScaleMode::ScaleWithScreenSize, {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 1920}, 2},
        // Width ratio 2, height ratio 0.5: the match blends them on a log scale.
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::MatchWidthOrHeight, 0, {1000, 1000}, 2},
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::MatchWidthOrHeight, 1, {1000, 1000}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1000, 1000}, 1},
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::MatchWidthOrHeight, 7, {1000, 1000}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::Expand, 0, {1000, 1000}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, {500, 2000}, ScreenMatchMode::Shrink, 0, {1000, 1000}, 2},
        // A reference of no size on an axis counts as the screen's.
        {ScaleMode::ScaleWithScreenSize, {0, 500}, ScreenMatchMode::MatchWidthOrHeight, 1, {1000, 1000}, 2},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set in every case, though only ConstantPixelSize may return it. No other row expects
        // 1.5, so a factor leaking into the scaling mode would show.
        scaler.scaleFactor = 1.5f;
        scaler.referenceResolution = c.reference;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5f)
            << c.reference.x << "x" << c.reference.y << " match " << c.matchWidthOrHeight;
    }
}

// A root canvas with a scaler of reference 500 x 1000 over a 1000 x 2000
// screen (factor 2), and a 100 x 100 image at its centre.
class CanvasTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Screen::SetResolution(1000, 2000);
        root = Testing::CreateUiObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {500, 1000};
        GameObject* go = Testing::CreateUiObject("Image", root->transform());
        image = go->AddComponent<Image>();
        Testing::RectOf(go)->SetSizeDelta({100, 100});
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // True only if the image is the first result; the image further down the list counts as a
    // miss. The result list is a member reused between calls, so checks that expect a miss rely on
    // RaycastAll replacing its earlier contents.
    bool HitsImage(glm::vec2 screen) {
        PointerEventData data;
        data.position = screen;
        system->RaycastAll(data, hits);
        return !hits.empty() && hits[0].graphic == image;
    }
    RectTransform* RootRect() const { return Testing::RectOf(root); }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    Image* image = nullptr;
    EventSystem* system = nullptr;
    std::vector<RaycastResult> hits;
};

TEST_F(CanvasTest, TheUpdateLaysTheRootOverTheScreenAtTheScalersFactor) {
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // The rectangle is in canvas units, 1000 / 2 by 2000 / 2, while the world corners are in
    // screen pixels. Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_EQ(RootRect()->rect().size(), glm::vec2(500, 1000));
    EXPECT_EQ(RootRect()->GetWorldCorners()[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(RootRect()->GetWorldCorners()[2], glm::vec3(1000, 2000, 0));
    // The image's 100 units are 200 pixels about the screen's centre.
    auto corners = image->rectTransform()->GetWorldCorners();
    EXPECT_EQ(corners[0], glm::vec3(400, 900, 0));
    EXPECT_EQ(corners[2], glm::vec3(600, 1100, 0));
    EXPECT_TRUE(HitsImage({590, 1090}));
    // 10 pixels past the right edge at 600, though still within the height.
    EXPECT_FALSE(HitsImage({610, 1000}));
}

TEST_F(CanvasTest, AReferenceChangedAtRunTimeAppliesAtTheNextUpdateOrAtOnceWhenForced) {
    StepFrames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    scaler->referenceResolution = {1000, 2000};
    // Writing the field alone changes nothing yet.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    StepFrames(1);  // the frame's canvas update
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    // At factor 1 the image covers x 450 to 550 and y 950 to 1050. The point (590, 1000) lay
    // inside it at factor 2 and now misses, which shows that raycasts follow the new layout.
    EXPECT_TRUE(HitsImage({545, 1045}));
    EXPECT_FALSE(HitsImage({590, 1000}));
    scaler->referenceResolution = {250, 500};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4);
    // At factor 4 the image is 400 pixels wide, from x 300 to 700.
    EXPECT_TRUE(HitsImage({690, 1000}));
    EXPECT_EQ(RootRect()->rect().size(), glm::vec2(250, 500));
}

TEST_F(CanvasTest, NestedAndWorldSpaceCanvasesAreNotLaidOverTheScreen) {
    GameObject* nestedObject = Testing::CreateUiObject("Nested", root->transform());
    Testing::RectOf(nestedObject)->SetSizeDelta({300, 300});
    auto* nested = nestedObject->AddComponent<Canvas>();
    nestedObject->AddComponent<CanvasScaler>()->scaleFactor = 7;  // a scaler on a nested canvas does nothing

    GameObject* worldObject = Testing::CreateUiObject("World");
    Testing::RectOf(worldObject)->SetSizeDelta({40, 30});
    auto* world = worldObject->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    auto* worldImage = Testing::CreateUiObject("WorldImage", worldObject->transform())->AddComponent<Image>();

    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    // The nested canvas takes the factor 2 of its root, not the 7 of its own scaler, and its
    // rectangle keeps the size it was given.
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 2);
    EXPECT_EQ(Testing::RectOf(nestedObject)->rect().size(), glm::vec2(300, 300));
    EXPECT_TRUE(world->isRootCanvas());
    EXPECT_EQ(Testing::RectOf(worldObject)->rect().size(), glm::vec2(40, 30));
    PointerEventData data;
    data.position = {500, 1000};
    system->RaycastAll(data, hits);
    // The fixture's own image also lies at this point, so the whole list is searched for the
    // world-space image instead of looking at the first entry alone.
    for (const RaycastResult& hit : hits) EXPECT_NE(hit.graphic, worldImage);
}

TEST_F(CanvasTest, ACanvasGroupAddedAtRunTimeBlocksAndItsRemovalFreesAtTheEndOfTheFrame) {
    Canvas::ForceUpdateCanvases();
    // The misses below mean something only if the image can be hit before the group is there.
    ASSERT_TRUE(HitsImage({500, 1000}));
    auto* group = root->AddComponent<CanvasGroup>();
    // The group sits on the root and so governs the image beneath it. No canvas update runs before
    // the next check: the setting has to count at the next raycast.
    group->blocksRaycasts = false;
    EXPECT_FALSE(HitsImage({500, 1000}));
    Destroy(group);
    EXPECT_FALSE(HitsImage({500, 1000}));  // still there until the frame ends
    StepFrames(1);
    EXPECT_EQ(root->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_TRUE(HitsImage({500, 1000}));
}

TEST_F(CanvasTest, ANativeSizeIsTheSpriteInTheCanvassReferencePixels) {
    RectTransform* rect = image->rectTransform();
    // The anchors start apart so that SetNativeSize has something to collapse. With split anchors
    // the size would also depend on the parent's rectangle.
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.8f, 0.9f});
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect->anchorMax(), glm::vec2(0.8f, 0.9f));

    Sprite sprite;
    sprite.width = 64;
    sprite.height = 32;
    // The image points at a local variable, so the pointer has to be cleared before the test ends.
    // The reset below does that and also checks that no sprite means a preferred size of 0.
    image->sprite = &sprite;
    struct Case {
        float spritePixelsPerUnit;
        float canvasPixelsPerUnit;
        glm::vec2 size;
    };
    // Size = sprite pixels * canvas pixels per unit / sprite pixels per unit: 64 * 100 / 50 = 128
    // and 64 * 50 / 100 = 32.
    for (const Case& c : std::vector<Case>{{100, 100, {64, 32}}, {50, 100, {128, 64}}, {100, 50, {32, 16}}}) {
        sprite.pixelsPerUnit = c.spritePixelsPerUnit;
        scaler->referencePixelsPerUnit = c.canvasPixelsPerUnit;
        // The update comes between the scaler change and SetNativeSize, so that the canvas has the
        // new value when the image is sized by it.
        Canvas::ForceUpdateCanvases();
        image->SetNativeSize();
        // Only the first pass starts with the anchors apart; later passes find them already joined
        // and check the size alone.
        EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
        EXPECT_EQ(rect->rect().size(), c.size) << c.spritePixelsPerUnit << " " << c.canvasPixelsPerUnit;
        EXPECT_EQ(image->preferredWidth(), c.size.x);
    }
    image->sprite = nullptr;
    EXPECT_EQ(image->preferredHeight(), 0);
}

}  // namespace

// The window front end in a real window: these tests run on a display (CI
// starts them under xvfb-run) and skip where there is none.
#include "frontend/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/png_image.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// What the game's first screen shows in its 540 x 960 window, in pixels
// from the top left: a point inside the logo and one of the background
// around it. Point these at the splash when the boot screen changes.
struct BootScreen {
    int width = 540;
    int height = 960;
    SDL_Point logo{270, 480};
    SDL_Point background{20, 20};
};
constexpr BootScreen kBootScreen;

using Testing::IsPng;
using Testing::Png;
using Testing::Rgb;

int clickCount = 0;

class WindowTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        std::string error;
        window = Frontend::Window::Open({}, error);
        ASSERT_TRUE(window) << error;
        clickCount = 0;
    }
    void TearDown() override {
        window.reset();
        PlatformTest::TearDown();
    }

    // One frame as the runner makes it.
    void Frame() {
        window->PumpEvents();
        StepFrames(1);
        window->Present();
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->id();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window->id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // An overlay canvas over the window.
    GameObject* Canvas() {
        GameObject* canvas = Testing::CreateUiObject("Canvas");
        canvas->AddComponent<UI::Canvas>();
        return canvas;
    }
    // A coloured image of the given size, its centre at `at` pixels from the
    // window's centre (y up).
    GameObject* ImageAt(GameObject* parent, glm::vec2 at, glm::vec2 size, Color color) {
        GameObject* go = Testing::CreateUiObject("Image", parent->transform());
        Testing::RectOf(go)->SetSizeDelta(size);
        Testing::RectOf(go)->SetAnchoredPosition(at);
        go->AddComponent<Image>()->SetColor(color);
        return go;
    }
    Png Shot(const Testing::TempDir& dir) {
        std::string error;
        const std::string file = (dir / "shot.png").string();
        EXPECT_TRUE(window->SaveScreenshot(file, error)) << error;
        EXPECT_TRUE(IsPng(file));
        return Png(file);
    }

    std::unique_ptr<Frontend::Window> window;
};

TEST_F(WindowTest, TheScreenIsTheWindowsDrawableSizeAPortraitPhone) {
    EXPECT_EQ(window->drawableSize(), glm::ivec2(540, 960));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

// A window of another shape than the phone's: a wider one shows the game
// in the middle at the phone's shape with bars at the sides, and the
// screen is that part; a taller one gives the game the whole window; none
// is smaller than the minimum size. A press in a bar is no touch, and the
// pointer of a drag that leaves the game's part stays on its edge.
TEST_F(WindowTest, AWindowOfAnotherShapeShowsThePortraitGameWithBars) {
    struct Case {
        int width, height;
        glm::ivec4 viewport;
    };
    const Case cases[] = {
        {960, 540, {328, 0, 304, 540}},
        {900, 600, {281, 0, 338, 600}},
        {300, 900, {0, 0, 300, 900}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {100, 100, {0, 0, Frontend::Window::kMinimumWidth, Frontend::Window::kMinimumHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        window.reset();
        std::string error;
        Frontend::WindowOptions options;
        options.width = c.width;
        options.height = c.height;
        window = Frontend::Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        window->PumpEvents();
        EXPECT_EQ(window->viewport(), c.viewport);
        EXPECT_EQ(Screen::width(), c.viewport.z);
        EXPECT_EQ(Screen::height(), c.viewport.w);
    }

    window.reset();
    std::string error;
    Frontend::WindowOptions wide;
    wide.width = 960;
    wide.height = 540;
    window = Frontend::Window::Open(wide, error);
    ASSERT_TRUE(window) << error;
    GameObject* canvas = Canvas();
    GameObject* fill = ImageAt(canvas, {0, 0}, {0, 0}, Color(0.1f, 0.9f, 0.1f, 1));
    Testing::RectOf(fill)->SetAnchorMin({0, 0});
    Testing::RectOf(fill)->SetAnchorMax({1, 1});
    Frame();
    Testing::TempDir dir;
    Png shot = Shot(dir);
    ASSERT_EQ(shot.width(), 960);
    ASSERT_EQ(shot.height(), 540);
    EXPECT_EQ(shot.At(480, 270), (Rgb{26, 230, 26})) << "the game's part";
    EXPECT_EQ(shot.At(330, 10), (Rgb{26, 230, 26})) << "its left edge";
    EXPECT_EQ(shot.At(320, 270), shot.At(10, 10)) << "a bar";
    EXPECT_EQ(shot.At(640, 270), shot.At(950, 530)) << "the other bar";
    EXPECT_NE(shot.At(10, 10), (Rgb{26, 230, 26}));

    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 270);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a press in a bar";
    PushMouse(SDL_MOUSEBUTTONUP, 100, 270);
    Frame();
    PushMouse(SDL_MOUSEBUTTONDOWN, 400, 100);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 72.5f) << "from the game's left edge";
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 439.5f);
    PushMouse(SDL_MOUSEMOTION, 900, 100);
    Frame();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 303.5f) << "a drag into a bar stays on the edge";
    PushMouse(SDL_MOUSEBUTTONUP, 900, 100);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Escape in the window is the device's back key, for one frame; its repeat
// while held is not a new press.
TEST_F(WindowTest, EscapeIsTheBackKey) {
    struct Step {
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    };
    for (const Step& step : {Step{SDLK_ESCAPE, 0, true}, Step{SDLK_ESCAPE, 1, false}, Step{SDLK_a, 0, false},
                             Step{SDLK_AC_BACK, 0, true}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->id();
        e.key.state = SDL_PRESSED;
        e.key.repeat = step.repeat;
        e.key.keysym.sym = step.key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), step.back) << SDL_GetKeyName(step.key) << " " << +step.repeat;
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    }
}

TEST_F(WindowTest, AScreenshotShowsTheWorldThroughTheCameraAndTheUiTreeOverIt) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    Material red;
    red.SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>()->size = {2, 2, 2};
    box->AddComponent<MeshRenderer>()->sharedMaterials.push_back(Ref<Material>(&red));
    GameObject* canvas = Canvas();
    ImageAt(canvas, {0, 300}, {120, 120}, Color(0.1f, 0.9f, 0.1f, 1));
    // A group at alpha 0 hides what is below it.
    GameObject* hidden = ImageAt(canvas, {0, -300}, {120, 120}, Color(0.1f, 0.1f, 0.9f, 1));
    hidden->AddComponent<CanvasGroup>()->alpha = 0;
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    ASSERT_NE(shot.surface, nullptr);
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    const Rgb background = shot.At(10, 10);
    const Rgb boxCentre = shot.At(270, 480);
    EXPECT_GT(boxCentre.r, boxCentre.g + 60) << boxCentre;
    EXPECT_GT(boxCentre.r, boxCentre.b + 60) << boxCentre;
    EXPECT_EQ(shot.At(270, 480 - 300), (Rgb{26, 230, 26})) << "the image above the box";
    EXPECT_EQ(shot.At(270, 480 + 300), background) << "the hidden image";
}

// A camera rendering into a texture shown by a raw image: the nearer of two
// boxes hides the farther one in the texture, though the farther is drawn
// after it and the texture asks for no depth bits.
TEST_F(WindowTest, ARenderTexturesImageHidesWhatIsBehindTheNearestSurface) {
    RenderTexture texture(200, 200, 0);
    GameObject* eye = GameObject::Create("StudioCamera");
    eye->transform()->SetPosition({100, 0, -6});
    auto* studio = eye->AddComponent<Camera>();
    studio->SetEnabled(false);
    studio->targetTexture = &texture;
    Material red, green;
    red.SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    green.SetColor(Color(0.1f, 0.9f, 0.1f, 1));
    auto box = [](const char* name, float z, float size, Material& material) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({100, 0, z});
        go->AddComponent<BoxCollider>()->size = {size, size, size};
        go->AddComponent<MeshRenderer>()->sharedMaterials.push_back(Ref<Material>(&material));
    };
    box("Near", 0, 2, red);
    box("Far", 3, 4, green);
    GameObject* image = Testing::CreateUiObject("Preview", Canvas()->transform());
    Testing::RectOf(image)->SetSizeDelta({200, 200});
    image->AddComponent<RawImage>()->texture = &texture;
    studio->Render();
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb centre = shot.At(270, 480), beside = shot.At(270 + 40, 480);
    EXPECT_GT(centre.r, centre.g + 60) << "the near box in front: " << centre;
    EXPECT_GT(beside.g, beside.r + 60) << "the far box around it: " << beside;
    EXPECT_EQ(shot.At(270 + 90, 480), shot.At(10, 10)) << "the texture's empty part shows what is under it";
}

// The scene pass keeps the renderers it found between frames: each frame
// still shows the scene as it is then, with renderers added to new and to
// existing objects, removed, and switched off with their object.
TEST_F(WindowTest, RenderersThatComeAndGoBetweenFramesAreDrawnAsTheSceneIsNow) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    Material red, green;
    red.SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    green.SetColor(Color(0.1f, 0.9f, 0.1f, 1));
    auto box = [](const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<BoxCollider>()->size = {1, 1, 1};
        return go;
    };
    GameObject* left = box("Left", -1);
    left->AddComponent<MeshRenderer>()->sharedMaterials.push_back(Ref<Material>(&red));
    Frame();
    GameObject* right = box("Right", 1);  // no renderer yet

    struct Step {
        const char* what;
        std::function<void()> change;
        bool leftShown, rightShown;
    };
    const Step steps[] = {
        {"a new object without a renderer", [] {}, true, false},
        {"a renderer added to an object in the scene",
         [&] { right->AddComponent<MeshRenderer>()->sharedMaterials.push_back(Ref<Material>(&green)); }, true, true},
        {"a renderer removed", [&] { DestroyImmediate(left->GetComponent<MeshRenderer>()); }, false, true},
        {"an object switched off", [&] { right->SetActive(false); }, false, false},
        {"switched on again", [&] { right->SetActive(true); }, false, true},
    };
    Testing::TempDir dir;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Frame();
        Png shot = Shot(dir);
        const Rgb background = shot.At(10, 10);
        const Rgb l = shot.At(132, 480), r = shot.At(408, 480);
        EXPECT_EQ(l.r > l.g + 60, step.leftShown) << l;
        EXPECT_EQ(r.g > r.r + 60, step.rightShown) << r;
        if (!step.leftShown) {
            EXPECT_EQ(l, background);
        }
        if (!step.rightShown) {
            EXPECT_EQ(r, background);
        }
    }
}

// A level's geometry needs no renderer: the solid boxes of standing objects
// on the ground and occlusion layers are drawn in the ground's and the
// walls' colours; other boxes without a renderer are not.
TEST_F(WindowTest, TheLevelsGroundAndWallsAreDrawnFromTheirBoxes) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    struct Case {
        const char* name;
        const char* layer;
        bool trigger, body, drawn;
    };
    const Case cases[] = {
        {"ground", "GroundObejct", false, false, true},          {"wall", "OcclusionObject", false, false, true},
        {"another layer", "Default", false, false, false},       {"a trigger", "GroundObejct", true, false, false},
        {"a moving box", "OcclusionObject", false, true, false},
    };
    auto Across = [](std::size_t i) { return -1.6f + 0.8f * static_cast<float>(i); };
    std::vector<GameObject*> objects;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        GameObject* go = GameObject::Create(cases[i].name);
        objects.push_back(go);
        go->SetLayer(LayerMask::NameToLayer(cases[i].layer));
        go->transform()->SetPosition({Across(i), 0, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {0.5f, 0.5f, 0.5f};
        box->isTrigger = cases[i].trigger;
        if (cases[i].body) go->AddComponent<Rigidbody>()->isKinematic = true;
    }
    Frame();
    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb background = shot.At(10, 10);
    std::vector<Rgb> seen;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The middle of the box's front face (the camera's 60 degrees over
        // the window's 540 x 960).
        const int x = 270 + static_cast<int>(Across(i) / 6.0f / 0.57735f / 0.5625f * 270.0f);
        const Rgb c = shot.At(x, 480);
        seen.push_back(c);
        if (!cases[i].drawn) {
            EXPECT_EQ(c, background) << c;
        } else {
            EXPECT_NE(c, background);
            EXPECT_TRUE(c.r >= c.g && c.g >= c.b) << c << ": a warm grey";
        }
    }
    EXPECT_GT(seen[1].r, seen[0].r + 20) << "the walls are lighter than the ground";

    // A box moved onto the ground layer is geometry from the next frame on.
    objects[2]->SetLayer(LayerMask::NameToLayer("GroundObejct"));
    Frame();
    Png moved = Shot(dir);
    EXPECT_EQ(moved.At(270 + static_cast<int>(Across(2) / 6.0f / 0.57735f / 0.5625f * 270.0f), 480), seen[0]);
}

// Effects are drawn facing the camera: each live particle a square of its
// start size in its start colour, fading with the life it has left; a
// trail that emits a ribbon along the points it left, of its width and
// colours; a trail that does not emit leaves no points and draws nothing.
TEST_F(WindowTest, ParticlesAndEmittingTrailsAreDrawnFacingTheCamera) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    auto particle = [](float y, float lifeLived) {
        GameObject* go = GameObject::Create("Particles");
        go->transform()->SetPosition({0, y, 0});
        auto* system = go->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 4;
        system->main.startSpeed = 0;
        system->main.startSize = 1;
        system->main.startColor = Color(0.9f, 0.1f, 0.1f, 1);
        system->shape.enabled = false;
        system->emission.enabled = false;
        system->Emit(1);
        if (lifeLived > 0) system->Simulate(lifeLived);
        return system;
    };
    particle(1.5f, 0);
    particle(-0.8f, 2);  // half its life left
    auto trail = [](float y, bool emitting) {
        GameObject* go = GameObject::Create("Trail");
        go->transform()->SetPosition({-1.5f, y, 0});
        auto* t = go->AddComponent<TrailRenderer>();
        t->emitting = emitting;
        t->time = 10;
        t->widthMultiplier = 0.5f;
        t->startColor = t->endColor = Color(0.1f, 0.9f, 0.1f, 1);
        return go;
    };
    GameObject* emitting = trail(-2.5f, true);
    GameObject* quiet = trail(2.8f, false);
    Frame();
    for (float x : {0.0f, 1.5f}) {
        emitting->transform()->SetPosition({x, -2.5f, 0});
        quiet->transform()->SetPosition({x, 2.8f, 0});
        Frame();
    }

    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb background = shot.At(10, 10);
    // 60 degrees over 960 pixels at 6 units: 138.6 pixels a unit.
    auto pixelY = [](float y) { return 480 - static_cast<int>(y * 138.6f); };
    const Rgb full = shot.At(270, pixelY(1.5f));
    EXPECT_NEAR(full.r, 230, 5) << full << ": a particle at its colour, unlit, a few frames old";
    EXPECT_NEAR(full.g, 26, 3) << full;
    EXPECT_EQ(shot.At(270 + 80, pixelY(1.5f)), background) << "only as wide as its size";
    const Rgb faded = shot.At(270, pixelY(-0.8f));
    EXPECT_NEAR(faded.r, (230 + background.r) / 2, 6) << faded << ": half faded";
    EXPECT_NEAR(faded.g, (26 + background.g) / 2, 6) << faded;
    for (int x : {150, 270, 390}) {
        SCOPED_TRACE(x);
        const Rgb ribbon = shot.At(x, pixelY(-2.5f));
        EXPECT_TRUE(std::abs(ribbon.r - 26) <= 2 && std::abs(ribbon.g - 230) <= 2 && std::abs(ribbon.b - 26) <= 2)
            << ribbon << ": the emitting trail's ribbon";
        EXPECT_EQ(shot.At(x, pixelY(-2.5f) + 50), background) << "half a unit wide";
        EXPECT_EQ(shot.At(x, pixelY(2.8f)), background) << "the quiet trail";
    }
}

// A line renderer is drawn as a ribbon of its width through its points, in
// its material's colour at that colour's alpha (a line fading in), from its
// object's space unless it uses world space.
TEST_F(WindowTest, LinesAreDrawnAsRibbonsInTheirMaterialsColour) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    Material green, red, halfBlue;
    green.SetColor(Color(0.1f, 0.9f, 0.1f, 1));
    red.SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    halfBlue.SetColor(Color(0.1f, 0.1f, 0.9f, 0.5f));
    auto line = [](glm::vec3 at, bool worldSpace, Material& material) {
        GameObject* go = GameObject::Create("Line");
        go->transform()->SetPosition(at);
        auto* l = go->AddComponent<LineRenderer>();
        l->useWorldSpace = worldSpace;
        l->widthMultiplier = 0.5f;
        l->sharedMaterials.push_back(Ref<Material>(&material));
        const float y = worldSpace ? at.y : 0.0f;
        const glm::vec3 points[] = {{-1.5f, y, 0}, {1.5f, y, 0}};
        l->SetPositions(points);
        return l;
    };
    line({0, -2.5f, 0}, true, green);
    line({0, 2.5f, 0}, false, red);  // its points at y 0 of its object
    line({0, 0.8f, 0}, true, halfBlue);
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb background = shot.At(10, 10);
    // 60 degrees over 960 pixels at 6 units: 138.6 pixels a unit.
    auto pixelY = [](float y) { return 480 - static_cast<int>(y * 138.6f); };
    auto near = [](const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (int x : {120, 270, 420}) {
        SCOPED_TRACE(x);
        const Rgb world = shot.At(x, pixelY(-2.5f)), local = shot.At(x, pixelY(2.5f));
        EXPECT_TRUE(near(world, {26, 230, 26})) << world << ": the world-space line, unlit";
        EXPECT_EQ(shot.At(x, pixelY(-2.5f) + 50), background) << "half a unit wide";
        EXPECT_TRUE(near(local, {230, 26, 26})) << local << ": the line in its object's space";
        EXPECT_EQ(shot.At(x, pixelY(0)), background) << "not at the world's origin";
        const Rgb faded = shot.At(x, pixelY(0.8f));
        EXPECT_NEAR(faded.b, (230 + background.b) / 2, 6) << faded << ": at its colour's alpha";
        EXPECT_NEAR(faded.r, (26 + background.r) / 2, 6) << faded;
    }
    EXPECT_EQ(shot.At(270 + 250, pixelY(-2.5f)), background) << "no farther than its last point";
}

TEST_F(WindowTest, ATextIsDrawnInsideItsRectWithARealFont) {
    GameObject* canvas = Canvas();
    GameObject* label = Testing::CreateUiObject("Label", canvas->transform());
    Testing::RectOf(label)->SetSizeDelta({400, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("HORDE <color=#FF0000>fall</color>");
    text->SetFontSize(60);
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb background = shot.At(10, 10);
    int white = 0, red = 0, outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Rgb c = shot.At(x, y);
            const bool inRect = x >= 70 && x < 470 && y >= 430 && y < 530;
            if (!inRect && !(c == background)) ++outside;
            if (inRect && c.r > 200 && c.g > 200) ++white;
            if (inRect && c.r > 200 && c.g < 80) ++red;
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(red, 100);
    EXPECT_EQ(outside, 0);
}

// World-space canvases (the units' health bars, their damage numbers) are
// part of the world: an overlay canvas covers them whatever the sorting
// orders and the scene order; among themselves they keep their sorting
// order.
TEST_F(WindowTest, OverlayCanvasesCoverWorldSpaceOnes) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    GameObject* overlay = Canvas();
    ImageAt(overlay, {0, 0}, {100, 100}, Color(0.1f, 0.9f, 0.1f, 1));
    // Two world-space canvases over the middle of the view, 2 x 2 units:
    // the later one in the scene sorts first.
    auto world = [](int order, Color color) {
        GameObject* go = Testing::CreateUiObject("World");
        go->AddComponent<UI::Canvas>()->renderMode = RenderMode::WorldSpace;
        go->GetComponent<UI::Canvas>()->sortingOrder = order;
        Testing::RectOf(go)->SetSizeDelta({200, 200});
        go->transform()->SetLocalScale(glm::vec3(0.01f));
        go->AddComponent<Image>()->SetColor(color);
    };
    world(6, Color(0.9f, 0.1f, 0.1f, 1));
    world(5, Color(0.1f, 0.1f, 0.9f, 1));
    Frame();
    Testing::TempDir dir;
    Png shot = Shot(dir);
    EXPECT_EQ(shot.At(270, 480), (Rgb{26, 230, 26})) << "the overlay's image";
    EXPECT_EQ(shot.At(270, 480 - 90), (Rgb{230, 26, 26})) << "the higher world canvas over the lower";
}

// A text on a world-space canvas (as the damage numbers over units are)
// is drawn through the camera at its colour's alpha, once: a text at half
// alpha is half as bright over the background, not a quarter; its vertex
// gradient tints the top and the bottom of its glyphs.
TEST_F(WindowTest, AWorldSpaceTextShowsAtItsAlphaAndItsGradient) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag(Camera::MAIN_CAMERA_TAG);
    camera->transform()->SetPosition({0, 0, -6});
    camera->AddComponent<Camera>();
    GameObject* world = Testing::CreateUiObject("World");
    world->AddComponent<UI::Canvas>()->renderMode = RenderMode::WorldSpace;
    GameObject* label = Testing::CreateUiObject("Number", world->transform());
    Testing::RectOf(label)->SetSizeDelta({300, 150});
    label->transform()->SetLocalScale(glm::vec3(0.01f));
    auto* text = label->AddComponent<Text>();
    text->SetText("88");
    text->SetFontSize(120);

    struct Case {
        const char* what;
        float alpha;
        bool gradient;
    };
    const Case cases[] = {{"opaque", 1, false}, {"half faded", 0.5f, false}, {"a gradient", 1, true}};
    Testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text->SetColor(Color(1, 1, 1, c.alpha));
        text->enableVertexGradient = c.gradient;
        text->colorGradient = {Color::red(), Color::red(), Color::blue(), Color::blue()};
        Frame();
        Png shot = Shot(dir);
        const Rgb background = shot.At(10, 10);
        // The brightest pixel of the text's box, and the reddest and bluest
        // in its upper and lower halves.
        Rgb brightest = background;
        int upperRed = 0, lowerBlue = 0;
        for (int y = 380; y < 580; ++y)
            for (int x = 120; x < 420; ++x) {
                const Rgb p = shot.At(x, y);
                if (p.r + p.g + p.b > brightest.r + brightest.g + brightest.b) brightest = p;
                if (y < 480 && p.r > p.b + 100 && p.r > p.g + 100) ++upperRed;
                if (y >= 480 && p.b > p.r + 100 && p.b > p.g + 100) ++lowerBlue;
            }
        if (c.gradient) {
            EXPECT_GT(upperRed, 100) << "red at the top";
            EXPECT_GT(lowerBlue, 100) << "blue at the bottom";
        } else {
            const int expected = background.g + static_cast<int>(c.alpha * static_cast<float>(255 - background.g));
            EXPECT_NEAR(brightest.g, expected, 14) << brightest << " over " << background;
            EXPECT_EQ(upperRed + lowerBlue, 0);
        }
    }
}

// A scroll view's viewport clips its content: the content's image is drawn
// inside the viewport only; the scroll rect's own background around the
// viewport is not clipped.
TEST_F(WindowTest, AScrollRectsViewportClipsItsContent) {
    GameObject* canvas = Canvas();
    GameObject* view = ImageAt(canvas, {0, 0}, {300, 300}, Color(0.1f, 0.1f, 0.9f, 1));
    GameObject* viewport = ImageAt(view, {0, 0}, {200, 200}, Color(0.1f, 0.9f, 0.1f, 1));
    ImageAt(viewport, {0, 0}, {400, 400}, Color(0.9f, 0.1f, 0.1f, 1));
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->viewport = Ref<RectTransform>(Testing::RectOf(viewport));
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    const Rgb red{230, 26, 26}, blue{26, 26, 230};
    EXPECT_EQ(shot.At(270, 480), red) << "inside the viewport";
    EXPECT_EQ(shot.At(270 + 95, 480 - 95), red) << "inside the viewport's corner";
    EXPECT_EQ(shot.At(270 + 120, 480), blue) << "the background beside the viewport";
    EXPECT_EQ(shot.At(270, 480 + 180), shot.At(10, 10)) << "past the background";
}

// A sprite's texture file is drawn; a missing one is reported once by name
// and drawn as a flat quad of the image's colour.
TEST_F(WindowTest, SpriteTexturesAndTheirMissingFiles) {
    Testing::TempDir content;
    std::filesystem::create_directories(content / "textures");
    SDL_Surface* yellow = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(yellow, nullptr, SDL_MapRGBA(yellow->format, 250, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(yellow, (content / "textures" / "yellow.png").c_str()), 0);
    SDL_FreeSurface(yellow);
    Resources::SetContentRoot(content.path());

    struct Case {
        const char* texture;
        glm::vec2 at;
        Rgb expected;
    };
    const Case cases[] = {
        {"textures/yellow.png", {-100, 0}, {250, 200, 0}},
        {"textures/missing.png", {100, 0}, {0, 0, 255}},
    };
    GameObject* canvas = Canvas();
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const Case& c : cases) {
        sprites.push_back(std::make_unique<Sprite>());
        sprites.back()->texture = c.texture;
        GameObject* go =
            ImageAt(canvas, c.at, {80, 80}, c.expected == Rgb{0, 0, 255} ? Color(0, 0, 1, 1) : Color::white());
        go->GetComponent<Image>()->sprite = Ref<Sprite>(sprites.back().get());
    }
    Frame();
    Frame();

    Testing::TempDir dir;
    Png shot = Shot(dir);
    for (const Case& c : cases) EXPECT_EQ(shot.At(270 + static_cast<int>(c.at.x), 480), c.expected) << c.texture;
    EXPECT_EQ(CountLogsContaining("textures/missing.png"), 1);
    EXPECT_EQ(CountLogsContaining("textures/yellow.png"), 0);
}

// A press and release pushed on SDL's own event queue reach the button as
// a click, as the mouse's would; a press elsewhere does not.
TEST_F(WindowTest, APointerPressThroughTheSdlQueueClicksAButton) {
    GameObject* canvas = Canvas();
    GameObject* go = ImageAt(canvas, {0, 0}, {200, 100}, Color::white());
    auto token = go->AddComponent<Button>()->onClick.Subscribe([] { ++clickCount; });
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Frame();

    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frame();
    PushMouse(SDL_MOUSEMOTION, 275, 485);
    PushMouse(SDL_MOUSEBUTTONUP, 275, 485);
    Frame();
    EXPECT_EQ(clickCount, 1);

    PushMouse(SDL_MOUSEBUTTONDOWN, 30, 30);
    PushMouse(SDL_MOUSEBUTTONUP, 30, 30);
    Frame();
    EXPECT_EQ(clickCount, 1);
}

// The left button's press, drag and release are the primary pointer the
// movement stick reads, at the pointer's pixel from the lower left; other
// buttons and a drag without the press are not.
TEST_F(WindowTest, TheMouseDragIsThePointerTheStickReads) {
    struct Step {
        Uint32 type;
        Uint8 button;
        int x, y;
        bool held;
        glm::vec2 at;  // where the pointer is, once held
    };
    const Step steps[] = {
        {SDL_MOUSEMOTION, 0, 50, 60, false, {}},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 60, false, {}},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200, true, {100.5f, 759.5f}},
        {SDL_MOUSEMOTION, 0, 160, 150, true, {160.5f, 809.5f}},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 160, 150, true, {160.5f, 809.5f}},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 170, 140, false, {}},
    };
    for (const Step& step : steps) {
        SDL_Event e{};
        e.type = step.type;
        if (step.type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->id();
            e.motion.x = step.x;
            e.motion.y = step.y;
        } else {
            e.button.windowID = window->id();
            e.button.button = step.button;
            e.button.state = step.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = step.x;
            e.button.y = step.y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Frame();
        SCOPED_TRACE(std::to_string(step.x) + ", " + std::to_string(step.y));
        EXPECT_EQ(Input::GetMouseButton(0), step.held);
        if (step.held) {
            EXPECT_FLOAT_EQ(Input::mousePosition().x, step.at.x);
            EXPECT_FLOAT_EQ(Input::mousePosition().y, step.at.y);
        }
    }
}

TEST_F(WindowTest, ClosingTheWindowEndsItsEvents) {
    EXPECT_TRUE(window->PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PumpEvents());
}

// The command that starts the game in a window, as a child process. Its
// exit-time leak scan stays off: LeakSanitizer's scan now and then crashes
// itself ("Tracer caught signal 11") while the software renderer's threads
// wind down, failing a run that did all it should. Memory errors still stop
// it, and the headless runs of the same program keep the leak scan.
std::string GameInWindow() { return "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 " + std::string(HF_GAME_EXECUTABLE); }

// The game itself, in a window on the sample content: its first screen.
TEST(GameWindow, TheGameShowsItsBootScreenInAScreenshot) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    const std::string shot = (dir / "boot.png").string();
    const std::string command = GameInWindow() + " --screenshot " + shot + " --frames 20 --audio headless --data-dir " +
                                (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes((dir / "log.txt").string());
    ASSERT_TRUE(IsPng(shot));
    Png png(shot);
    ASSERT_NE(png.surface, nullptr);
    EXPECT_EQ(png.width(), kBootScreen.width);
    EXPECT_EQ(png.height(), kBootScreen.height);
    EXPECT_FALSE(png.OneColour());
    EXPECT_NE(png.At(kBootScreen.logo.x, kBootScreen.logo.y),
              png.At(kBootScreen.background.x, kBootScreen.background.y));
}

// A level played in the window from an input script: the script, the
// run's length, and whether the script leads the player into a fight.
struct Play {
    const char* script;  // under fixtures/
    int frames;
    bool fights;
};
constexpr Play kPlay{"play/fight.txt", 960, true};

bool IsGround(const Rgb& c) { return c.r > 60 && c.r < 200 && c.r >= c.b + 10 && c.g >= c.b; }
bool IsPlayer(const Rgb& c) { return c.b > c.r + 40 && c.b > c.g + 20; }
// Whether a play line of a unit whose name begins with `unit` holds `what`
// ("frame 240 play: ZombieWithClaws(Clone) died").
bool HasPlayLine(const std::string& out, const std::string& unit, const std::string& what) {
    const std::string start = "play: " + unit;
    for (std::size_t at = out.find(start); at != std::string::npos; at = out.find(start, at + 1)) {
        const std::size_t end = out.find('\n', at);
        if (out.substr(at, end == std::string::npos ? std::string::npos : end - at).find(what) != std::string::npos)
            return true;
    }
    return false;
}

// Whether the play ends with a loot window over the level (a killed
// zombie's body opens its chest window while the player stands at it), and
// the window's panel in the 540 x 960 view, from the top left.
bool EndsInLootWindow(const std::string& out) {
    const std::size_t shown = out.rfind("play: window ChestLootWindow(Clone) shown");
    return shown != std::string::npos &&
           out.find("play: window ChestLootWindow(Clone) hidden", shown) == std::string::npos;
}
bool UnderLootPanel(int x, int y) { return x >= 21 && x < 519 && y >= 96 && y < 845; }

// Where the player stands in the last frame: in the middle of the view
// after a walk; in a fight the camera frames the player with its target,
// so anywhere above the HUD's strip.
bool InPlayersPart(int x, int y) {
    if (kPlay.fights) return y < 900;
    return x > 135 && x < 405 && y > 120 && y < 720;
}

// Plays kPlay on the sample content: the game's play events show the walk
// (and the fight), and the last frame shows the level's ground and walls,
// the player and the HUD, or, once the player stood at the killed zombie,
// its loot window's panel over them.
TEST(GameWindow, ALevelPlayedWithThePointerWalksThePlayerAndDrawsTheLevel) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    const std::string shot = (dir / "play.png").string();
    const std::filesystem::path log = dir / "log.txt";
    const std::string command = GameInWindow() + " --screenshot " + shot + " --frames " + std::to_string(kPlay.frames) +
                                " --audio headless --data-dir " + (dir / "data").string() + " --content " +
                                Testing::ContentDir().string() + " --input " +
                                (Testing::FixturesDir() / kPlay.script).string() + " > " + log.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes(log);
    const std::string out = Testing::ReadFileBytes(log);

    // The game's events: the walk, and the fight when the script leads to one.
    const std::size_t walk = out.find("play: player walked ");
    ASSERT_NE(walk, std::string::npos) << out;
    EXPECT_GT(std::atof(out.c_str() + walk + std::strlen("play: player walked ")), 1.0) << out;
    if (kPlay.fights) {
        EXPECT_TRUE(HasPlayLine(out, "Zombie", " hit: damage ")) << "a zombie was hit\n" << out;
        EXPECT_TRUE(HasPlayLine(out, "Zombie", " died")) << "a zombie died\n" << out;
        EXPECT_TRUE(HasPlayLine(out, "Zombie", " damage number ")) << "a damage number over a zombie\n" << out;
    }
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;

    Png png(shot);
    ASSERT_NE(png.surface, nullptr);
    ASSERT_FALSE(png.OneColour());
    // The level: ground around the player, not the clear colour; a loot
    // window at the end covers the player and the ground under its panel.
    const bool looting = EndsInLootWindow(out);
    int ground = 0, player = 0, samples = 0, covered = 0, underPanel = 0;
    for (int y = 0; y < png.height(); y += 4)
        for (int x = 0; x < png.width(); x += 4) {
            const Rgb c = png.At(x, y);
            if (looting && UnderLootPanel(x, y)) {
                ++underPanel;
                if (!IsGround(c)) ++covered;
                continue;
            }
            ++samples;
            if (IsGround(c)) ++ground;
            if (IsPlayer(c) && InPlayersPart(x, y)) ++player;
        }
    EXPECT_GT(ground, samples / 2) << "the ground covers most of the view";
    if (looting)
        EXPECT_GT(covered, underPanel * 9 / 10) << "the loot window's panel over the level";
    else
        EXPECT_GT(player, 20) << "the player's blue in its part of the view";
    // The HUD: its pieces along the bottom of the screen change the ground's
    // colour seen just above them.
    int hud = 0;
    for (int x = 0; x < png.width(); x += 2) {
        const Rgb above = png.At(x, png.height() - 80);
        for (int y = png.height() - 30; y < png.height(); y += 2) {
            const Rgb c = png.At(x, y);
            hud += std::abs(c.r - above.r) + std::abs(c.g - above.g) + std::abs(c.b - above.b) > 24 ? 1 : 0;
        }
    }
    EXPECT_GT(hud, 50) << "the HUD over the bottom of the view";
}

// The HUD in a level played in the window, its last frame taken while the
// stick is still held (fixtures/play/hold.txt: a press at (270, 300) and a
// drag to (300, 320), screen pixels from the lower left, inside the rim):
// the stick's ring around the press and its knob under the pointer, the
// player's health bar over the player, and the weapon strip.
TEST(GameWindow, TheHudShowsTheHeldStickTheHealthBarAndTheWeaponStrip) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    const std::string shot = (dir / "hold.png").string();
    const std::filesystem::path log = dir / "log.txt";
    const std::string command = GameInWindow() + " --screenshot " + shot +
                                " --frames 360 --audio headless --data-dir " + (dir / "data").string() + " --input " +
                                (Testing::FixturesDir() / "play" / "hold.txt").string() + " > " + log.string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes(log);
    EXPECT_EQ(Testing::ReadFileBytes(log).find("play: player walked "), std::string::npos)
        << "the stick is still held at the end";
    Png png(shot);
    ASSERT_NE(png.surface, nullptr);
    ASSERT_EQ(png.width(), 540);
    ASSERT_EQ(png.height(), 960);

    // The share of the pixels of a box (centre and half size, from the top
    // left) that pass a test.
    auto share = [&png](SDL_Point centre, int half, auto&& passes) {
        int in = 0, all = 0;
        for (int y = centre.y - half; y <= centre.y + half; ++y)
            for (int x = centre.x - half; x <= centre.x + half; ++x, ++all) in += passes(png.At(x, y)) ? 1 : 0;
        return static_cast<double>(in) / all;
    };
    auto lightGrey = [](const Rgb& c) {
        return std::min({c.r, c.g, c.b}) > 170 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30;
    };
    // The knob (a light square of 40 pixels) under the pointer, (300, 640)
    // from the top left.
    EXPECT_GT(share({300, 640}, 15, lightGrey), 0.9) << "the knob under the pointer";
    // The ring (100 pixels wide, faint white) around the press, (270, 660):
    // just inside its left and bottom edges the view is lighter than just
    // outside.
    struct Edge {
        const char* what;
        SDL_Point inside, outside;
    };
    const Edge edges[] = {
        {"left edge", {228, 680}, {212, 680}},
        {"left edge, lower", {228, 700}, {212, 700}},
        {"bottom edge", {250, 702}, {250, 718}},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        const Rgb in = png.At(e.inside.x, e.inside.y), out = png.At(e.outside.x, e.outside.y);
        EXPECT_GT(in.r, out.r + 15) << in << " inside, " << out << " outside";
        EXPECT_GT(in.g, out.g + 15) << in << " inside, " << out << " outside";
        EXPECT_GT(in.b, out.b + 15) << in << " inside, " << out << " outside";
    }
    // The player's health bar: its red fill over the player, above the HUD's buttons.
    int red = 0;
    for (int y = 100; y < 800; ++y)
        for (int x = 0; x < 540; ++x) {
            const Rgb c = png.At(x, y);
            red += c.r > 150 && c.g < 70 && c.b < 70 ? 1 : 0;
        }
    EXPECT_GT(red, 60) << "the health bar over the player";
    // The weapon strip along the bottom: the bat's slot, selected, in its
    // yellow frame; and the backpack button, whose window the content has.
    EXPECT_GT(share({197, 891}, 3, [](const Rgb& c) { return c.r > 170 && c.g > 130 && c.b < 110 && c.r > c.b + 90; }),
              0.8)
        << "the bat's slot";
    EXPECT_GT(share({400, 860}, 30,
                    [](const Rgb& c) {
                        return std::abs(c.r - 64) < 14 && std::abs(c.g - 64) < 14 && std::abs(c.b - 77) < 14;
                    }),
              0.5)
        << "the backpack button";
}

// The level as the game shows it at its start, in a window of the phone's
// shape and in a landscape one: the HUD is whole in the game's part (the
// landscape window shows it in the middle with bars), each button's face
// where its anchor puts it, and the fire floor's tile burns with flames.
TEST(GameWindow, TheLevelAndItsHudFitAPortraitAndALandscapeWindow) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    struct Window {
        int width, height;
        int gameX, gameWidth;  // the game's part
    };
    // A point of the HUD in the canvas's reference units (1080 wide), from
    // the top (or from the bottom, for what is anchored there) and the
    // colour its face shows there.
    struct Face {
        const char* what;
        float x, y;
        bool fromBottom;
        bool (*looks)(const Rgb&);
    };
    const Face faces[] = {
        {"the settings button's slate beside its gear", 955, 35, false,
         [](const Rgb& c) { return std::abs(c.r - 64) < 16 && std::abs(c.g - 64) < 16 && std::abs(c.b - 77) < 16; }},
        {"the first-aid button's green", 922, 518, true,
         [](const Rgb& c) { return c.g > 160 && c.g > c.r + 70 && c.g > c.b + 50; }},
        {"the super-hit button's orange", 909, 300, true,
         [](const Rgb& c) { return c.r > 200 && c.g > 80 && c.g < 150 && c.b < 70; }},
        {"the bat's slot, selected, in the weapon strip", 395, 135, true,
         [](const Rgb& c) { return c.r > 170 && c.g > 130 && c.b < 110 && c.r > c.b + 90; }},
    };
    for (const Window& w : {Window{540, 960, 0, 540}, Window{960, 540, 328, 304}}) {
        SCOPED_TRACE(std::to_string(w.width) + " x " + std::to_string(w.height));
        Testing::TempDir dir;
        const std::string shot = (dir / "level.png").string();
        const std::filesystem::path log = dir / "log.txt";
        const std::string command = GameInWindow() + " --screenshot " + shot + " --frames 300 --screen " +
                                    std::to_string(w.width) + "x" + std::to_string(w.height) +
                                    " --audio headless --data-dir " + (dir / "data").string() + " > " + log.string() +
                                    " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes(log);
        Png png(shot);
        ASSERT_NE(png.surface, nullptr);
        ASSERT_EQ(png.width(), w.width);
        ASSERT_EQ(png.height(), w.height);
        const float scale = static_cast<float>(w.gameWidth) / 1080.0f;
        for (const Face& face : faces) {
            SCOPED_TRACE(face.what);
            const int x = w.gameX + static_cast<int>(face.x * scale);
            const int y =
                face.fromBottom ? w.height - 1 - static_cast<int>(face.y * scale) : static_cast<int>(face.y * scale);
            int passed = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) passed += face.looks(png.At(x + dx, y + dy)) ? 1 : 0;
            EXPECT_GE(passed, 7) << png.At(x, y) << " at (" << x << ", " << y << ")";
        }
        if (w.gameX > 0) {
            EXPECT_EQ(png.At(w.gameX / 2, w.height / 2), png.At(w.width - 1 - w.gameX / 2, w.height / 2)) << "the bars";
            EXPECT_TRUE(std::max({png.At(5, 5).r, png.At(5, 5).g, png.At(5, 5).b}) < 20) << png.At(5, 5) << ": dark";
        }
        // The fire floor's tile, 6 m north of the start, a third of the way
        // down the view: its flames' orange and yellow.
        int flames = 0, samples = 0;
        for (int y = static_cast<int>(0.24f * static_cast<float>(w.height));
             y < static_cast<int>(0.36f * static_cast<float>(w.height)); ++y)
            for (int x = w.gameX + w.gameWidth * 2 / 5; x < w.gameX + w.gameWidth * 3 / 5; ++x, ++samples) {
                const Rgb c = png.At(x, y);
                flames += c.r > 200 && c.g > 70 && c.g < 235 && c.b < 110 && c.r > c.g + 20 ? 1 : 0;
            }
        EXPECT_GT(flames, samples / 5) << flames << " of " << samples << " pixels of flames";
    }
}

// The HUD's settings button opens the settings window, and each of its
// close paths closes it again (fixtures/play/settings.txt: a tap outside
// its panel, its close button), as the game's window events tell.
TEST(GameWindow, TheSettingsWindowOpensByATapAndClosesEachWay) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    const std::filesystem::path log = dir / "log.txt";
    const std::string command = GameInWindow() + " --screenshot " + (dir / "settings.png").string() +
                                " --frames 720 --audio headless --data-dir " + (dir / "data").string() + " --input " +
                                (Testing::FixturesDir() / "play" / "settings.txt").string() + " > " + log.string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes(log);
    const std::string out = Testing::ReadFileBytes(log);
    std::vector<std::string> events;
    for (std::size_t at = out.find("play: window SettingsWindow"); at != std::string::npos;
         at = out.find("play: window SettingsWindow", at + 1))
        events.push_back(out.substr(at, out.find('\n', at) - at));
    const std::string shown = "play: window SettingsWindow(Clone) shown";
    const std::string hidden = "play: window SettingsWindow(Clone) hidden";
    EXPECT_EQ(events, (std::vector<std::string>{shown, hidden, shown, hidden})) << out;
    for (const char* input : {"input: 6.00 tap 270 100", "input: 8.00 tap 455 657"})
        EXPECT_NE(out.find(input), std::string::npos) << input;
}

// A screenshot that cannot be written fails the run with a message naming
// the file and why: a device (/dev/full would take no byte, through a link
// of a PNG's name), a folder of a PNG's name, a missing folder.
TEST(GameWindow, AScreenshotThatCannotBeWrittenFailsTheRunWithAMessage) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    struct Case {
        std::string shot;
        const char* why;
    };
    std::filesystem::create_symlink("/dev/full", dir / "full.png");
    std::filesystem::create_directory(dir / "folder.png");
    const Case cases[] = {
        {(dir / "full.png").string(), "it is no regular file"},
        {(dir / "folder.png").string(), "it is no regular file"},
        {(dir / "missing" / "boot.png").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const std::filesystem::path log = dir / "log.txt";
        const std::string command = GameInWindow() + " --screenshot " + c.shot +
                                    " --frames 5 --audio headless --data-dir " + (dir / "data").string() + " > " +
                                    log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(Testing::ReadFileBytes(log).find("hordefall: no screenshot: the screenshot cannot be written to " +
                                                   c.shot + ": " + c.why),
                  std::string::npos)
            << Testing::ReadFileBytes(log);
    }
}

}  // namespace

// The autoplay in the window, on a virtual display of its own that holds
// the phone's 1080 x 1920 screen: it writes the headless run's transcript,
// and its three screenshots (the fight on shop_01's east side, the backpack window
// after the loot, the map as the trip starts) are PNGs of the window's
// size, none of one flat colour.
TEST(GameWindow, TheAutoplayPlaysTheSameRouteInTheWindowAndTakesItsScreenshots) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    Testing::TempDir dir;
    const std::string shots[] = {(dir / "fight.png").string(), (dir / "backpack.png").string(),
                                 (dir / "map.png").string()};
    const std::string command = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 " + std::string(HF_XVFB_RUN) +
                                " -a -s '-screen 0 1200x2000x24 -nolisten tcp' " + HF_GAME_EXECUTABLE +
                                " --autoplay --seed 1 --window --data-dir " + (dir / "data").string() +
                                " --screenshot-at \"damage number over ZombieWithClaws=" + shots[0] + "\"" +
                                " --screenshot-at \"window shown BackpackWindow=" + shots[1] + "\"" +
                                " --screenshot-at \"trip to Hospital starts=" + shots[2] + "\" > " +
                                (dir / "out.txt").string() + " 2> " + (dir / "log.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Testing::ReadFileBytes(dir / "log.txt");
    EXPECT_EQ(Testing::ReadFileBytes(dir / "out.txt"),
              Testing::ReadFileBytes(Testing::FixturesDir() / "golden" / "autoplay_run1_seed1.txt"));
    for (const std::string& shot : shots) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(IsPng(shot));
        Png png(shot);
        ASSERT_NE(png.surface, nullptr);
        EXPECT_EQ(png.width(), 1080);
        EXPECT_EQ(png.height(), 1920);
        EXPECT_FALSE(png.OneColour());
    }
}

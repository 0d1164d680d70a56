/*
 * Opens the game's window with its OpenGL context and joins the engine to both. PumpEvents turns
 * SDL's events into engine input, focus, pause and screen size; Present draws the bars, the world,
 * the UI and the developer overlay, then swaps. The drawable size and the game's viewport, kept by
 * UpdateScreenSize, are shared by drawing and pointer input, so the two agree on where the game
 * lies. Camera renders arrive through a subscription and go into frame buffers kept for each
 * render texture. Everything drawn needs the context made in Open, so the destructor frees the GL
 * objects before it.
 */
#include "frontend/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <string>
#include <utility>

#include "frontend/developer_overlay.hpp"
#include "frontend/gl.hpp"
#include "frontend/scene_drawing.hpp"
#include "frontend/ui_drawing.hpp"
#include "platform/device/application.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/regular_file.hpp"

namespace Frontend {
namespace {

// Clear colours as red, green and blue from 0 to 1: the game's part here, the bars beside it
// below.
constexpr float kBackground[3] = {0.09f, 0.10f, 0.13f};
constexpr float kBars[3] = {0.02f, 0.02f, 0.03f};
// The phone's portrait reference shape, width to height.
constexpr int kReferenceWidth = 1080, kReferenceHeight = 1920;
constexpr const char* kContentFont = "fonts/default.ttf";

// SDL keeps only its latest error, so this has to be called before another SDL call can replace
// it.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// An SDL stream that appends what is written to `bytes`; closing it frees
// the stream only.
SDL_RWops* MemorySink(std::string& bytes) {
    // The string must outlive the stream, which holds only its address. The callbacks are plain
    // function pointers and cannot capture, so they find the string through data1.
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) return nullptr;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only asking where the end is (SDL_RWtell) is answered.
        auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(out->size()) : -1;
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of objects written, not of bytes; a smaller number than count would
    // be taken as a failed write.
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return sink;
}

// The font asked for wins, unchecked, then the content's own, then the one named by the build. A
// lookup that throws counts as no content font, so it does not stop the window from opening.
std::string ChooseFont(const std::string& asked) {
    if (!asked.empty()) return asked;
    try {
        if (Engine::Resources::Exists(kContentFont)) return Engine::Resources::Resolve(kContentFont).string();
    } catch (const std::exception&) {
    }
    return HF_SYSTEM_FONT;
}

}  // namespace

// The image a render texture is drawn into: a colour texture of its size,
// a depth buffer and the frame buffer over both. The depth buffer is there
// whatever depth the texture asks: the scene's triangles come unsorted, so
// without one a model's back faces would cover its front.
struct RenderTarget {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depth = 0;
};

// GL ignores the name 0 in these calls, so an empty target may be passed. Resetting it makes
// framebuffer 0 again, which RenderIntoTarget reads as not made yet.
void FreeTarget(RenderTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &target.texture);
    target = {};
}

// What the window draws with, made once the context exists and gone before it is deleted.
struct Window::Passes {
    SceneDrawing scene;
    UiDrawing ui;
    // Keyed by address, so an entry has to go when its texture is released: another texture at the
    // same address would otherwise be given the old image and its size.
    std::map<const Engine::RenderTexture*, RenderTarget> targets;
    std::vector<OverlaySection> sections;
#if HF_DEVELOPER_TOOLS
    DeveloperOverlay overlay;
#endif
    // Each camera render is drawn into its target's image, and a released
    // texture's image is freed, while the window lives.
    Engine::Subscription rendered;
    Engine::Subscription released;
};

// Returns null with the reason in `error` on any failure. Until the window object exists, a
// failure has to shut the video subsystem down by hand; after that the destructor undoes whatever
// was made.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("no display");
        return nullptr;
    }
    // Without a display SDL falls back on its invisible offscreen driver:
    // that counts as no display unless SDL_VIDEODRIVER asked for it.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display (SDL found only its " + driver + " video driver)";
        return nullptr;
    }
    std::unique_ptr<Window> made(new Window());
    // SDL reads these when it creates the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed the drawable can have more pixels than the window has points, which is
    // why UpdateScreenSize asks for both sizes.
    made->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, options.width), std::max(1, options.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (made->window_ == nullptr) {
        error = SdlError("the window cannot open");
        return nullptr;
    }
    made->context_ = SDL_GL_CreateContext(made->window_);
    if (made->context_ == nullptr) {
        error = SdlError("no OpenGL 3.3 core context");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(made->window_, kMinimumWidth, kMinimumHeight);
    // Acts on the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    made->fontFile_ = ChooseFont(options.fontFile);
    made->mouseIsPointer_ = options.mouseIsPointer;
    made->passes_ = std::make_unique<Passes>();
    if (!made->passes_->scene.Create(error) || !made->passes_->ui.Create(made->fontFile_, error)) {
        error = "the drawing shaders do not compile: " + error;
        return nullptr;
    }
#if HF_DEVELOPER_TOOLS
    made->passes_->overlay.Create(made->window_, made->context_);
#endif
    // The first frame needs a viewport, and the engine a screen size, before any event has come
    // in.
    made->UpdateScreenSize();
    // The callbacks hold the plain address. It stays valid when the unique_ptr is moved, and the
    // destructor ends both subscriptions before the window goes.
    Window* window = made.get();
    made->passes_->rendered = Engine::Camera::OnRendered().Subscribe(
        [window](const Engine::CameraRender& render) { window->RenderIntoTarget(*render.camera); });
    made->passes_->released = Engine::RenderTexture::OnReleased().Subscribe(
        [window](Engine::RenderTexture& texture) { window->ReleaseTarget(texture); });
    return made;
}

// Draws the camera's view into its render texture's image, made on the first render. It binds its
// own frame buffer and viewport, and puts the window's back at the end.
void Window::RenderIntoTarget(Engine::Camera& camera) {
    Engine::RenderTexture* texture = camera.targetTexture.Get();
    if (texture == nullptr || !passes_) return;
    // The lookup inserts an empty target for a new texture; framebuffer 0 marks it as still to be
    // made.
    RenderTarget& target = passes_->targets[texture];
    if (target.framebuffer == 0) {
        glGenTextures(1, &target.texture);
        glBindTexture(GL_TEXTURE_2D, target.texture);
        // A null pointer reserves the pixels without filling them; the clear below gives them
        // their first content.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width(), texture->height());
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Raw images in the UI draw nothing while this handle is 0, so the texture can be shown
        // from here on.
        texture->nativeHandle = target.texture;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, texture->width(), texture->height());
    // The scissor box and the depth mask both limit glClear, so an earlier pass could leave parts
    // of the image uncleared.
    glDisable(GL_SCISSOR_TEST);
    // Alpha 0, so where the scene draws nothing a raw image lets the UI behind it through.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    passes_->scene.Draw(texture->width(), texture->height(), &camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable_.x, drawable_.y);
}

void Window::ReleaseTarget(Engine::RenderTexture& texture) {
    if (!passes_) return;
    auto found = passes_->targets.find(&texture);
    // A texture that no camera was drawn into has no target.
    if (found == passes_->targets.end()) return;
    FreeTarget(found->second);
    passes_->targets.erase(found);
}

// Also runs for a window that Open gave up on, so each part may be missing. The subscriptions end
// first, so that no callback reaches the passes while they are taken apart; the GL objects follow
// while the context still exists, then the context, the window and the video subsystem.
Window::~Window() {
    if (passes_) {
        passes_->rendered.Reset();
        passes_->released.Reset();
        for (auto& [texture, target] : passes_->targets) {
            FreeTarget(target);
        }
        passes_->targets.clear();
#if HF_DEVELOPER_TOOLS
        passes_->overlay.Destroy();
#endif
        passes_->ui.Destroy();
        passes_->scene.Destroy();
        passes_.reset();
    }
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const { return drawable_; }

unsigned Window::id() const { return SDL_GetWindowID(window_); }

// Sections are kept in every build, but drawn only when HF_DEVELOPER_TOOLS is on.
void Window::AddOverlaySection(std::string title, std::function<std::vector<std::string>()> lines) {
    passes_->sections.push_back({std::move(title), std::move(lines)});
}

// Reads the window's size and works out the game's part of it. A drawable wider than the reference
// shape gets bars at both sides; a taller one is used whole.
void Window::UpdateScreenSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // Mouse positions come in points, drawing is in pixels: 400 points over 800 pixels gives 2. It
    // is set before the early return because it can change while the drawable size does not.
    pointToPixel_ = {w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f,
                     h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f};
    // PumpEvents calls this each time, and setting the resolution again would reset the engine's
    // safe area.
    if (pw == drawable_.x && ph == drawable_.y) return;
    drawable_ = {pw, ph};
    viewport_ = {0, 0, pw, ph};
    // Compares the two shapes by cross multiplication, without rounding. For 1920 x 1080 the width
    // is 1080 * 1080 / 1920 = 607.5, rounded to 608, and the viewport starts at (1920 - 608) / 2 =
    // 656.
    if (static_cast<long>(pw) * kReferenceHeight > static_cast<long>(ph) * kReferenceWidth) {
        const int width =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(ph) * kReferenceWidth / kReferenceHeight)));
        viewport_ = {(pw - width) / 2, 0, width, ph};
    }
    // A new size makes the safe area the whole screen, as a device reports.
    Engine::Screen::SetResolution(viewport_.z, viewport_.w);
}

// Returns false once closing was asked for, but still handles the events left in the queue.
bool Window::PumpEvents() {
    bool open = true;
    SDL_Event e;
    // The pointer's pixel in the game's part, from its lower left.
    auto pixel = [&](int x, int y) {
        // Takes the middle of the point and turns y round, since SDL counts from the top. At scale
        // 1, with the viewport of 608 x 1080 at x 656, the point (656, 0) becomes (0.5, 1079.5).
        return glm::vec2((static_cast<float>(x) + 0.5f) * pointToPixel_.x - static_cast<float>(viewport_.x),
                         static_cast<float>(drawable_.y) - (static_cast<float>(y) + 0.5f) * pointToPixel_.y -
                             static_cast<float>(viewport_.y));
    };
    auto inside = [&](glm::vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(viewport_.z) && p.y < static_cast<float>(viewport_.w);
    };
    // Holds a drag that leaves the game's part on the middle of its outermost pixel: on a width of
    // 608, x 700 becomes 607.5.
    auto onEdge = [&](glm::vec2 p) {
        return glm::clamp(p, glm::vec2(0.5f),
                          glm::vec2(static_cast<float>(viewport_.z), static_cast<float>(viewport_.w)) - 0.5f);
    };
    while (SDL_PollEvent(&e) != 0) {
#if HF_DEVELOPER_TOOLS
        // The overlay is asked first; an event it claims does not reach the game.
        if (passes_->overlay.ProcessEvent(e)) continue;
#endif
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreenSize();
                        break;
                    // Losing the focus and being minimised are told to the engine separately: a
                    // window that is merely covered or inactive is not paused.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Engine::Application::SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Engine::Application::SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Engine::Application::SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Engine::Application::SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press must begin inside the game's part, and a second one is ignored while the
                // first is held.
                if (mouseIsPointer_ && e.button.button == SDL_BUTTON_LEFT && !pointerHeld_ &&
                    inside(pixel(e.button.x, e.button.y))) {
                    pointerHeld_ = true;
                    Engine::InputInjection::PointerDown(pixel(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Passed on only during a press, so the game sees no hovering, as with a finger.
                if (pointerHeld_) Engine::InputInjection::PointerMove(onEdge(pixel(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // Taken wherever the mouse is: a press that ended over the bars would otherwise
                // stay held.
                if (e.button.button == SDL_BUTTON_LEFT && pointerHeld_) {
                    pointerHeld_ = false;
                    Engine::InputInjection::PointerUp(onEdge(pixel(e.button.x, e.button.y)));
                }
                break;
            case SDL_KEYDOWN:
                // Holding the key counts once. The Android back button arrives as SDLK_AC_BACK and
                // acts as Escape.
                if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    Engine::InputInjection::KeyDown(Engine::KeyCode::Escape);
                break;
            default:
                break;
        }
    }
    // Picks up a size or scale that changed without a size event.
    UpdateScreenSize();
    return open;
}

void Window::Draw() {
    // glClear heeds the scissor box but not the viewport. So the bars are cleared over the whole
    // drawable with the scissor off, and the game's background inside a box below.
    glViewport(0, 0, drawable_.x, drawable_.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBars[0], kBars[1], kBars[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The game's part: its background, then the world and the UI in it.
    glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
    // The depth buffer was already cleared over the whole drawable above.
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    passes_->scene.Draw(viewport_.z, viewport_.w);
    // The UI's clip boxes are scissor boxes, counted from the frame buffer's corner, so it has to
    // know where the viewport begins; the scene needs only the size.
    passes_->ui.Draw(viewport_.z, viewport_.w, glm::ivec2(viewport_.x, viewport_.y));
    // The overlay covers the whole window, the bars included.
    glViewport(0, 0, drawable_.x, drawable_.y);
#if HF_DEVELOPER_TOOLS
    passes_->overlay.Draw(passes_->sections);
#endif
}

void Window::Present() {
    Draw();
    SDL_GL_SwapWindow(window_);
}

// Draws the frame afresh, because the back buffer's content is undefined after a swap, and does
// not present it. On failure it returns false with the reason in `error`.
bool Window::SaveScreenshot(const std::string& file, std::string& error) {
    Draw();
    const int w = drawable_.x, h = drawable_.y;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (image == nullptr) {
        error = SdlError("no memory for the screenshot");
        return false;
    }
    std::vector<unsigned char> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glFinish();
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, as the copy below expects with its w * 4 bytes a row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's rows run bottom up, an image's top down; the frame is opaque.
    auto* pixels = static_cast<unsigned char*>(image->pixels);
    for (int y = 0; y < h; ++y) {
        // With a height of 1080, image row 0 comes from GL row 1079. The surface may pad its rows,
        // so its own pitch is used for the target.
        const unsigned char* from = rows.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        unsigned char* to = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->pitch);
        for (int x = 0; x < w; ++x) {
            to[x * 4 + 0] = from[x * 4 + 0];
            to[x * 4 + 1] = from[x * 4 + 1];
            to[x * 4 + 2] = from[x * 4 + 2];
            to[x * 4 + 3] = 255;
        }
    }
    // Encoded in memory, then written and checked as a whole: SDL's file
    // stream would let a failed write (a full disk) pass without a word.
    std::string png;
    SDL_RWops* sink = MemorySink(png);
    // The 1 has SDL_image close the sink, which frees the stream and leaves the encoded bytes in
    // `png`.
    const bool encoded = sink != nullptr && IMG_SavePNG_RW(image, sink, 1) == 0;
    SDL_FreeSurface(image);
    if (!encoded) {
        error = "the screenshot cannot be encoded: " + std::string(IMG_GetError());
        return false;
    }
    // An empty answer means that the file was written.
    const std::string failed = Engine::WriteRegularFile(file, png);
    if (!failed.empty()) {
        error = "the screenshot cannot be written to " + Engine::Log::Printable(file, 400) + ": " + failed;
        return false;
    }
    return true;
}

}  // namespace Frontend

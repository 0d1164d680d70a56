#pragma once
// Window: the game in a desktop window, one more backend of the platform.
// An SDL2 window with an OpenGL 3.3 core context shows each frame the
// world through the main camera (scene_drawing.hpp) and the UI tree over
// it (ui_drawing.hpp); the developer overlay sits on top in builds with
// the developer tools (developer_overlay.hpp). The frame driver keeps its
// order: the runner steps it with the measured time, and the window only
// brings the screen size, the input and the presentation.
//
// A camera that renders into a render texture (Engine::Camera::Render)
// draws, while the window is open, into a frame buffer of the texture's
// size with an 8-bit RGBA colour texture and a 24-bit depth buffer (the
// scene's triangles come unsorted, so a model needs one whatever depth the
// texture asks), made at its first render and freed when the texture is
// released or the window closes; a raw image showing that texture draws
// that image.
//
// The game is a portrait phone game: a window wider than the phone's
// reference shape (1080 x 1920, 9:16) shows the game in the middle, as
// wide as that shape at the window's height, with bars at the sides
// (letterbox); a window of that shape or taller shows it on the whole
// window, as a taller phone does. The screen (Engine::Screen) is the
// game's part of the drawable size in pixels, set when the window opens
// and again whenever it changes size. The window is never smaller than
// kMinimumWidth x kMinimumHeight, where the HUD stays readable.
//
// The mouse is the touch: the left button's press, drags and release
// reach the game as the primary pointer through Engine::InputInjection, at
// the pointer's pixel in the game's part with the origin at its lower
// left, exactly as tests and input scripts inject them; a press in a bar
// is no touch, and a drag that leaves the game's part stays on its edge.
// Escape (and a keyboard's back key) is the device's back key
// (Engine::KeyCode::Escape). Focus and minimising report to
// Engine::Application (focus; a minimised window is paused). Closing the
// window ends PumpEvents with false: the runner then quits the application.
//
// Open answers null with one clear reason when there is no display (SDL's
// invisible offscreen driver counts as none unless SDL_VIDEODRIVER names
// it) or no OpenGL 3.3: the runner goes on headless.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

struct SDL_Window;

namespace Frontend {

struct WindowOptions {
    int width = 540;  // the phone's portrait shape
    int height = 960;
    std::string title = "Hordefall";
    // The font of every text; empty: the content's fonts/default.ttf when
    // there is one, else the system's DejaVu Sans.
    std::string fontFile;
    bool vsync = true;
    // The mouse reaches the game as the pointer; false for a run that plays
    // itself (the autoplay), whose pointer the real mouse must not move.
    bool mouseIsPointer = true;
};

class DeveloperOverlay;

class Window {
public:
    static constexpr int kMinimumWidth = 300;
    static constexpr int kMinimumHeight = 534;

    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the window's queued events. False once the window was asked
    // to close.
    bool PumpEvents();
    // Draws the frame as the scene and the UI tree are now and shows it.
    void Present();
    // Draws the frame as Present does and writes it to a PNG file; false
    // with the reason in `error` when any of it was not written (a full
    // disk) or the name is no regular file (Engine::WriteRegularFile).
    bool SaveScreenshot(const std::string& file, std::string& error);

    // The drawable size in pixels.
    glm::ivec2 drawableSize() const;
    // The game's part of it: x and y of its lower left corner, its width and
    // height (the screen size), in pixels.
    glm::ivec4 viewport() const { return viewport_; }
    // The SDL window id, which SDL events carry.
    unsigned id() const;

    // A section of the developer overlay: a title and the lines it shows,
    // asked each frame while the overlay is open. Kept (and never called)
    // in builds without the developer tools.
    void AddOverlaySection(std::string title, std::function<std::vector<std::string>()> lines);

    // The font texts are drawn with, as chosen at Open.
    const std::string& fontFile() const { return fontFile_; }

private:
    Window() = default;
    void Draw();
    void UpdateScreenSize();
    // A camera's render into its render texture's frame buffer, and the
    // release of that image.
    void RenderIntoTarget(Engine::Camera& camera);
    void ReleaseTarget(Engine::RenderTexture& texture);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string fontFile_;
    bool mouseIsPointer_ = true;
    struct Passes;
    std::unique_ptr<Passes> passes_;
    glm::ivec2 drawable_{0, 0};
    glm::ivec4 viewport_{0, 0, 0, 0};
    glm::vec2 pointToPixel_{1, 1};
    bool pointerHeld_ = false;
};

}  // namespace Frontend

#pragma once
// Input: the primary pointer (a touch, or the mouse's left button) as the
// frame sees it: whether it went down this frame, went up this frame, is
// held, and its position in screen pixels (origin at the lower left, z 0).
// Button 0 is the primary pointer; other buttons never report anything.
//
// Pointer events come from the front end, from tests and from input
// scripts through InputInjection. They are queued and applied in order at
// the start of the next frame (the frame driver's BeginFrame hooks), so a
// frame may see several presses: a press and a release in one frame give
// both down and up, and the pointer is no longer held.
//
// Keys: the device's back key is KeyCode::Escape, as the engine reports
// it (Escape in the window, the back button on a phone). A key press is
// queued the same way and is down (GetKeyDown) for the one frame that
// applies it; other keys are never reported.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

enum class KeyCode { None = 0, Escape = 27 };

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static glm::vec3 mousePosition();
    // Presses and releases of the primary pointer in this frame.
    static int pressCount();
    static int releaseCount();
    // Whether the key went down this frame.
    static bool GetKeyDown(KeyCode key);

    // Hooks the frame's pointer step into the frame driver
    // (Platform::Initialize calls it).
    static void Install();
    // Applies the queued events as a new frame of input.
    static void BeginFrame();
};

class InputInjection {
public:
    static void PointerDown(glm::vec2 position);
    static void PointerMove(glm::vec2 position);
    static void PointerUp(glm::vec2 position);
    // A press and release at one point, in one frame.
    static void Tap(glm::vec2 position);
    // A press of the key (KeyCode::None is ignored).
    static void KeyDown(KeyCode key);
    // Queued events not yet applied.
    static int PendingCount();
};

}  // namespace Engine

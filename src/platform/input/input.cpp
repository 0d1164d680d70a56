/*
 * Collects pointer and key events in a queue and turns them into per-frame input state.
 * InputInjection only appends; BeginFrame, run by the frame driver once Install has hooked it,
 * replays the queue and sets what the Input queries return until the next frame. Everything shares
 * one InputState without a lock, so the calls must stay on one thread.
 */
#include "platform/input/input.hpp"

#include <vector>

#include "platform/loop/frame_driver.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

enum class PointerEventKind { Down, Move, Up, Key };

struct PointerEvent {
    PointerEventKind kind;
    glm::vec2 position;
    KeyCode key = KeyCode::None;
};

struct InputState {
    std::vector<PointerEvent> queue;
    std::vector<PointerEvent> applying;  // kept for its capacity
    glm::vec2 position{0.0f};
    bool held = false;
    int presses = 0;
    int releases = 0;
    bool escapeDown = false;
    int hookId = 0;
};

InputState& State() {
    static InputState state;
    // Registered once, on first use. A reset drops queued events and also sets hookId back to 0,
    // so the next Install adds the hook again.
    static const bool registered = StaticReset::Register([] { state = InputState{}; });
    (void)registered;
    return state;
}

void Queue(PointerEventKind kind, glm::vec2 position) { State().queue.push_back({kind, position}); }

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().presses > 0; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().releases > 0; }
bool Input::GetMouseButton(int button) { return button == 0 && State().held; }
glm::vec3 Input::mousePosition() { return glm::vec3(State().position, 0.0f); }
int Input::pressCount() { return State().presses; }
int Input::releaseCount() { return State().releases; }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && State().escapeDown; }

void Input::BeginFrame() {
    InputState& s = State();
    // The counts and the key flag last one frame; held and position carry over, so a drag
    // continues through frames without events.
    s.presses = s.releases = 0;
    s.escapeDown = false;
    // applying was left empty by the last frame, so the swap empties the queue, and events queued
    // from now on wait for the next frame.
    s.applying.swap(s.queue);
    for (const PointerEvent& e : s.applying) {
        if (e.kind == PointerEventKind::Key) {
            s.escapeDown = s.escapeDown || e.key == KeyCode::Escape;
            continue;
        }
        s.position = e.position;
        // A Down while held, or an Up while not held, moves the position but is not counted. Down,
        // Up, Down in one frame gives 2 presses, 1 release and a held pointer.
        if (e.kind == PointerEventKind::Down && !s.held) {
            s.held = true;
            ++s.presses;
        } else if (e.kind == PointerEventKind::Up && s.held) {
            s.held = false;
            ++s.releases;
        }
    }
    s.applying.clear();
}

void Input::Install() {
    InputState& s = State();
    // A non-zero id marks the hook as in place; a second one would run BeginFrame twice a frame,
    // and the second run would clear the presses of the first.
    if (s.hookId != 0) return;
    s.hookId = FrameDriver::AddHook(FrameHook::BeginFrame, 0, [] { Input::BeginFrame(); });
}

void InputInjection::PointerDown(glm::vec2 position) { Queue(PointerEventKind::Down, position); }
void InputInjection::PointerMove(glm::vec2 position) { Queue(PointerEventKind::Move, position); }
void InputInjection::PointerUp(glm::vec2 position) { Queue(PointerEventKind::Up, position); }
void InputInjection::Tap(glm::vec2 position) {
    Queue(PointerEventKind::Down, position);
    Queue(PointerEventKind::Up, position);
}
void InputInjection::KeyDown(KeyCode key) {
    if (key != KeyCode::None) State().queue.push_back({PointerEventKind::Key, glm::vec2(0.0f), key});
}
int InputInjection::PendingCount() { return static_cast<int>(State().queue.size()); }

}  // namespace Engine

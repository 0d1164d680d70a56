#pragma once
// LevelRoute: the level scenario's goal steps, run one after another from
// the run's frames (Frame, before each frame). A step sends only the
// player's input (the stick, taps where a thing is drawn, standing still)
// and says each frame whether its goal is reached. A step that has not
// reached it within its budget of simulated seconds ends with the line
// "route: <goal> not reached in <N> s", and the route goes on with the next
// step, so one failed goal shows where it failed and the rest still runs;
// a route told to StopAtMiss ends there instead (MissedGoal names it).
//
// A step may carry a test of the game's state that says its goal is done
// already (SkipWhen sets it for the steps added after it): SkipDoneGoals
// passes over the steps from the current one on whose test says so, up to
// the first that has none or whose test says not yet.
//
// The stick is the HUD's floating stick driven by the pointer: a press at
// kStickCentre, then the pointer held a full deflection away toward the
// goal (the level camera looks north, so screen right is east and screen
// up is north), and a release. The goal helpers (WalkTo, StandUntil,
// TapOn) build the common steps over it.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/scenario_lines.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "platform/object/object_api.hpp"

namespace Engine {
class Component;
}
namespace Engine::UI {
class RectTransform;
}
namespace Units {
class MainCharacter;
}

namespace Game {

class LevelRoute {
public:
    // Called once a frame while its step runs, with the frames the step has
    // run before (0 the first time); true when the goal is reached.
    using Goal = std::function<bool(int frame)>;

    static constexpr float kStickCentreX = 540.0f;
    static constexpr float kStickCentreY = 500.0f;
    static constexpr float kStickReach = 150.0f;

    explicit LevelRoute(ScenarioLines& lines) : lines_(lines) {}
    LevelRoute(const LevelRoute&) = delete;
    LevelRoute& operator=(const LevelRoute&) = delete;

    void Add(std::string goal, float budgetSeconds, Goal step);
    // The done-already test of the steps added from now on (none: empty).
    void SkipWhen(std::function<bool()> done) { skipWhen_ = std::move(done); }
    void SkipDoneGoals();
    void StopAtMiss() { stopAtMiss_ = true; }
    // The goal a route told to StopAtMiss missed; empty while none was.
    const std::string& MissedGoal() const { return missed_; }
    // Runs the current step once; before each frame.
    void Frame();
    bool IsDone() const { return next_ >= steps_.size(); }
    ScenarioLines& Lines() { return lines_; }

    // The stick held toward `to` from `from` (over the ground), and let go.
    void HoldStickToward(const glm::vec3& from, const glm::vec3& to);
    // The stick held along a direction on the screen (x right, y up).
    void HoldStickAlong(glm::vec2 screenDirection);
    void ReleaseStick();

    // The steps' common goals. WalkTo: the player walks by the stick until
    // it stands within `reach` of `point` (over the ground), then the stick
    // is let go. StandUntil: the stick let go, the player stands until
    // `done`. TapOn: a tap at the drawn centre of what `find` gives, once it
    // gives something, then the step waits for `done`.
    Goal WalkTo(const glm::vec3& point, float reach);
    // WalkUntil: the player walks by the stick toward `point` until `done`
    // (checked first each frame), then the stick is let go.
    Goal WalkUntil(const glm::vec3& point, std::function<bool()> done);
    // WalkToMapExit: the player walks toward the map exit at `exit` until the
    // exit reports it taken (the exit ends the level).
    Goal WalkToMapExit(const glm::vec3& exit);
    Goal StandUntil(std::function<bool()> done);
    Goal TapOn(std::function<Engine::UI::RectTransform*()> find, std::function<bool()> done);
    // UntilSceneShown: the stick let go, the step waits until a scene of
    // `type` is shown after the step began (its loading window gone).
    Goal UntilSceneShown(Core::SceneType type);
    // UntilSplashHidden: the player stands until the boot scene's splash has
    // hidden over the first scene, heard from the moment the goal is made.
    Goal UntilSplashHidden();

private:
    struct Step {
        std::string goal;
        int budgetFrames = 0;
        Goal run;
        std::function<bool()> doneAlready;
    };

    ScenarioLines& lines_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int stepFrame_ = 0;
    bool stickHeld_ = false;
    bool stopAtMiss_ = false;
    std::string missed_;
    std::function<bool()> skipWhen_;
};

// The current level's player; none between levels.
Units::MainCharacter* RoutePlayer();

// The screen point (pixels, origin at the lower left) at the centre of a
// rect drawn on an overlay canvas.
glm::vec2 DrawnCentre(const Engine::UI::RectTransform& rect);

// The rect a UI component is drawn in, or none.
Engine::UI::RectTransform* RectOf(const Engine::Component* component);

// The current level's component of type T whose save key is `saveKey`
// (a preset, a container); none.
template <class T>
T* WithSaveKey(const std::string& saveKey) {
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return nullptr;
    for (T* found : level->GetComponentsInChildren<T>(false))
        if (found->saveKey == saveKey) return found;
    return nullptr;
}

// A shown window of its type, else none.
template <class Window>
Window* ShownWindow() {
    for (Window* window : Engine::FindObjectsByType<Window>())
        if (window->IsShowed()) return window;
    return nullptr;
}

}  // namespace Game

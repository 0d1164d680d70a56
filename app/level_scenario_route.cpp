/*
 * Runs a list of goals one after another, one poll per frame, and turns them into pointer input. A
 * goal is a function that gets the number of frames its step has run and returns true once
 * reached; state that must last between polls lives in the goal's closure. The virtual stick is
 * shared by all goals: walking goals press and move it, standing and tapping goals let it go
 * first, so that no press is carried over.
 */
#include "app/level_scenario_route.hpp"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <utility>

#include "app/units_scenario_setup.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "level/current_level.hpp"
#include "platform/events/event.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "units/main_character.hpp"
#include "world_map/map/go_to_collider.hpp"

namespace Game {

// The budget becomes a number of frames, rounded and not cut: at a kFrame of 0.02 s, 10 s are 500
// frames even if the division falls slightly short. The skip condition in force now is stored with
// the step.
void LevelRoute::Add(std::string goal, float budgetSeconds, Goal step) {
    const int frames = static_cast<int>(std::lround(budgetSeconds / ScenarioLines::kFrame));
    steps_.push_back(Step{std::move(goal), frames, std::move(step), skipWhen_});
}

// Passes over consecutive steps whose condition already holds and stops at the first one that has
// none or is not done. After a skip the next step starts from frame 0 with the stick released,
// since the step left behind may have held it.
void LevelRoute::SkipDoneGoals() {
    bool skipped = false;
    while (!IsDone() && steps_[next_].doneAlready && steps_[next_].doneAlready()) {
        ++next_;
        skipped = true;
    }
    if (!skipped) return;
    stepFrame_ = 0;
    ReleaseStick();
}

void LevelRoute::Frame() {
    if (IsDone()) return;
    Step& step = steps_[next_];
    // The first poll gets frame 0, which several goals use to press or subscribe. A goal reached
    // on the last frame of its budget still counts as reached.
    const bool reached = step.run(stepFrame_);
    ++stepFrame_;
    if (!reached && stepFrame_ < step.budgetFrames) return;
    if (!reached) {
        ReleaseStick();
        lines_.Line("route: %s not reached in %.0f s", step.goal.c_str(),
                    static_cast<double>(static_cast<float>(step.budgetFrames) * ScenarioLines::kFrame));
        // With this flag a miss ends the whole route by moving next_ past the last step; without
        // it the route goes on to the next step.
        if (stopAtMiss_) {
            missed_ = step.goal;
            next_ = steps_.size();
            return;
        }
    }
    ++next_;
    stepFrame_ = 0;
}

void LevelRoute::HoldStickToward(const glm::vec3& from, const glm::vec3& to) {
    // World x and z become screen x and y, and height is dropped: from (2, 0, 3) to (2, 1, 7)
    // gives (0, 4), straight up on the stick.
    HoldStickAlong(glm::vec2(to.x - from.x, to.z - from.z));
}

void LevelRoute::HoldStickAlong(glm::vec2 screenDirection) {
    const glm::vec2 centre(kStickCentreX, kStickCentreY);
    if (!stickHeld_) {
        // The press places the stick; the deflection follows from the next
        // frame on.
        Engine::InputInjection::PointerDown(centre);
        stickHeld_ = true;
        return;
    }
    // Only the direction counts, so the stick is pushed to its full reach at any distance: (3, 4)
    // has length 5 and gives (0.6, 0.8). Below the threshold the stick rests at its centre, which
    // avoids dividing by zero.
    const float length = glm::length(screenDirection);
    const glm::vec2 direction = length > 1e-4f ? screenDirection / length : glm::vec2(0.0f);
    Engine::InputInjection::PointerMove(centre + direction * kStickReach);
}

void LevelRoute::ReleaseStick() {
    // Does nothing when the stick is not held, so goals can call this on every frame.
    if (!stickHeld_) return;
    Engine::InputInjection::PointerUp(glm::vec2(kStickCentreX, kStickCentreY));
    stickHeld_ = false;
}

LevelRoute::Goal LevelRoute::WalkTo(const glm::vec3& point, float reach) {
    return [this, point, reach](int) {
        Units::MainCharacter* player = RoutePlayer();
        if (player == nullptr) return false;
        if (FlatDistance(player->Position(), point) <= reach) {
            ReleaseStick();
            return true;
        }
        HoldStickToward(player->Position(), point);
        return false;
    };
}

LevelRoute::Goal LevelRoute::WalkUntil(const glm::vec3& point, std::function<bool()> done) {
    return [this, point, done = std::move(done)](int) {
        // Tested before the player is looked up, so the goal can still be reached when there is no
        // player any more.
        if (done()) {
            ReleaseStick();
            return true;
        }
        if (Units::MainCharacter* player = RoutePlayer()) HoldStickToward(player->Position(), point);
        return false;
    };
}

LevelRoute::Goal LevelRoute::WalkToMapExit(const glm::vec3& exit) {
    struct Watch {
        Engine::Subscription exitEvent;
        bool taken = false;
    };
    // The state is shared because std::function copies its closure. The handler gets a bare
    // pointer: a shared one would make the state own itself through its subscription.
    auto watch = std::make_shared<Watch>();
    return WalkUntil(exit, [watch, frame = 0]() mutable {
        // Subscribes on the first poll, so an exit taken earlier in the route is not counted.
        if (frame++ == 0)
            watch->exitEvent =
                WorldMap::GoToMapCollider::OnExit().Subscribe([seen = watch.get()] { seen->taken = true; });
        if (!watch->taken) return false;
        watch->exitEvent.Reset();
        return true;
    });
}

LevelRoute::Goal LevelRoute::UntilSplashHidden() {
    struct Splash {
        Engine::Subscription hiddenEvent;
        bool hidden = false;
    };
    auto splash = std::make_shared<Splash>();
    // Subscribes when the goal is built, not when its step starts, so a splash that is hidden
    // during earlier steps still counts.
    splash->hiddenEvent =
        Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([seen = splash.get()] { seen->hidden = true; });
    return StandUntil([splash] {
        if (!splash->hidden) return false;
        splash->hiddenEvent.Reset();
        return true;
    });
}

LevelRoute::Goal LevelRoute::StandUntil(std::function<bool()> done) {
    return [this, done = std::move(done)](int) {
        ReleaseStick();
        return done();
    };
}

LevelRoute::Goal LevelRoute::TapOn(std::function<Engine::UI::RectTransform*()> find, std::function<bool()> done) {
    // Whether the tap was sent, kept with the step.
    auto tapped = std::make_shared<bool>(false);
    return [this, find = std::move(find), done = std::move(done), tapped](int) {
        ReleaseStick();
        // The tap is sent once; from the next frame on only the done condition is asked, and the
        // widget may vanish.
        if (*tapped) return done();
        if (Engine::UI::RectTransform* rect = find()) {
            Engine::InputInjection::Tap(DrawnCentre(*rect));
            *tapped = true;
        }
        return false;
    };
}

LevelRoute::Goal LevelRoute::UntilSceneShown(Core::SceneType type) {
    struct Watch {
        Engine::Subscription shownEvent;
        bool shown = false;
    };
    auto watch = std::make_shared<Watch>();
    return [this, type, watch](int frame) {
        ReleaseStick();
        // Listening starts with the step, so a scene of this type shown earlier does not satisfy
        // it.
        if (frame == 0)
            watch->shownEvent =
                Core::SceneLoader::OnNewSceneShowed().Subscribe([type, seen = watch.get()](Core::SceneType shown) {
                    if (shown == type) seen->shown = true;
                });
        if (!watch->shown) return false;
        watch->shownEvent.Reset();
        return true;
    };
}

Engine::UI::RectTransform* RectOf(const Engine::Component* component) {
    return component != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(component->transform()) : nullptr;
}

Units::MainCharacter* RoutePlayer() { return Level::FindCurrentLevelCharacter(); }

glm::vec2 DrawnCentre(const Engine::UI::RectTransform& rect) {
    // The midpoint of two opposite corners does not depend on the pivot: (100, 40) and (300, 80)
    // give (200, 60).
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    return glm::vec2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

}  // namespace Game

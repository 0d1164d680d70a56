#pragma once
// Shared set-up of the UI framework tests: elements are made inactive, get
// their components and fields, and are then activated (so that the
// components' creation hooks see the authored fields, as after loading).
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Testing {

class UiFrameworkTest : public PlatformTest {
protected:
    Engine::GameObject* Element(const char* name = "Element", Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = CreateUiObject(name, parent);
        go->SetActive(false);
        return go;
    }
    // A linear record of the given timing.
    static UI::TweenAnimationInfo Timing(float duration, float delay = 0) {
        UI::TweenAnimationInfo info(duration, delay);
        info.ease = Engine::Ease::Linear;
        return info;
    }
    // A callback that counts its calls in `calls`.
    std::function<void()> Counter(int& calls) {
        return [&calls] { ++calls; };
    }
    // Steps frames of 0.1 s.
    void Step(int frames) { StepFrames(frames, 0.1f); }
};

}  // namespace Testing

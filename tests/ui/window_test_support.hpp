/*
 * Supplies window types and a fixture with which tests build windows by hand or load them from
 * content. TestWindow opens up the base window's fields and records hide starts, and its empty
 * subclasses exist so that requests by type can be told apart. WindowFixture sets up the services
 * that windows reach through globals, and its helpers build windows with optional animations or
 * read back touch, update and sound state.
 */
#pragma once
// Windows made by the tests: a plain window and a window with an info
// record, whose authored fields the tests set, over a fixture with the
// touch gate's event system, the update loop and the sample content's
// sound manager injected from a scene container.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/input/touch_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/base_window_with_info.hpp"
#include "ui_test_support.hpp"

namespace Testing {

class TestWindow : public UI::BaseWindow {
public:
    // Decides whether the window holds the game. It is listed in the class description below, so
    // content can set it; the two fields after it are not.
    bool pausesGame = false;
    int hideStarted = 0;
    // Optional and not owned. When it is null, hide starts are just counted.
    std::vector<std::string>* log = nullptr;

    bool ShouldDisableUpdate() const override { return pausesGame; }
    void OnHideStarted() override {
        ++hideStarted;
        if (log != nullptr) log->push_back("hide started");
    }

    using BaseWindow::animations;
    using BaseWindow::delayForHide;
    using BaseWindow::isNeedDisableTouchOnHide;
    using BaseWindow::isNeedDisableTouchOnShow;
    using BaseWindow::isOverlay;
    using BaseWindow::showSoundKey;

    BOOST_DESCRIBE_CLASS(TestWindow, (UI::BaseWindow), (pausesGame), (), ())
};

// Adds nothing to its base; it gives requests a derived type to find when the base type is asked
// for.
class DerivedTestWindow : public TestWindow {
public:
    BOOST_DESCRIBE_CLASS(DerivedTestWindow, (TestWindow), (), (), ())
};

// A sibling of DerivedTestWindow, so neither answers a request for the other.
class OtherTestWindow : public TestWindow {
public:
    BOOST_DESCRIBE_CLASS(OtherTestWindow, (TestWindow), (), (), ())
};

// The class itself does not make the window an overlay: that comes from the isOverlay field, which
// has to be set on the instance or in content.
class OverlayTestWindow : public TestWindow {
public:
    BOOST_DESCRIBE_CLASS(OverlayTestWindow, (TestWindow), (), (), ())
};

// Lets the game run while it is open, so update checks are not disturbed by it.
class TestInfoWindow : public UI::BaseWindowWithInfo<UI::BaseWindowInfo> {
public:
    bool ShouldDisableUpdate() const override { return false; }
    using BaseWindow::animations;

    BOOST_DESCRIBE_CLASS(TestInfoWindow, (UI::BaseWindowWithInfo<UI::BaseWindowInfo>), (), (), ())
};

class WindowFixture : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // Called for its effect alone, so that the instance is there before a window or GameRuns
        // asks for it.
        Core::UpdateManager::Instance();
        sounds = Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager"))
                     ->GetComponent<FyrnCommon::SoundManager::SoundManager>();
        container = std::make_unique<Engine::DI::DiContainer>();
        container->BindInstance<FyrnCommon::SoundManager::SoundManager>(sounds);
        // The container is handed over as a raw pointer and stays owned by the fixture.
        Core::GameExtensions::SetContainer(container.get());
    }
    void TearDown() override {
        // Cleared first: the container member dies with the fixture, and the global pointer must
        // not outlast it.
        Core::GameExtensions::SetContainer(nullptr);
        UiFrameworkTest::TearDown();
    }
    // A window object under a canvas, inactive (as a template copy stored
    // inactive), with scale animations of the given show and hide times
    // (none for 0, 0).
    template <class W = TestWindow>
    W* MakeWindow(float show = 0, float hide = 0, const char* name = "Window") {
        Engine::GameObject* go = Element(name);
        go->AddComponent<Engine::UI::Canvas>();
        auto* window = go->AddComponent<W>();
        // One animation serves both directions. MakeWindow(0, 0.2f) still adds one, with useShow
        // false and useHide true.
        if (show > 0 || hide > 0) window->animations.push_back(Animation(go, show, hide));
        return window;
    }
    UI::ScaleAnimation* Animation(Engine::GameObject* window, float show, float hide, const char* name = "Panel") {
        // The animation sits on a child panel, not on the window's own object.
        Engine::GameObject* panel = CreateUiObject(name, window->transform());
        auto* animation = panel->AddComponent<UI::ScaleAnimation>();
        animation->showUiAnimationInfo = Timing(show);
        animation->hideUiAnimationInfo = Timing(hide);
        // A time of zero switches that direction off, rather than playing an animation of no
        // length.
        animation->useShow = show > 0;
        animation->useHide = hide > 0;
        return animation;
    }
    static bool TouchOn() { return Core::TouchManager::MainEventSystem()->enabled(); }
    static bool GameRuns() { return Core::UpdateManager::Instance()->CanUpdate(); }
    int PlayingSounds() const { return static_cast<int>(sounds->ActiveSounds().size()); }

    // Lives on an instantiated scene object; the fixture does not own it.
    FyrnCommon::SoundManager::SoundManager* sounds = nullptr;
    std::unique_ptr<Engine::DI::DiContainer> container;
};

}  // namespace Testing

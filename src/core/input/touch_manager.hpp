#pragma once
// TouchManager: the gate of touch input. Any object (a window while it
// animates, a mission, a loading window, the splash) holds input off with
// DisableInput and releases it with EnableInput; input is on again when no
// holder is left, or at once with ForceEnableInput. The gate is the enabled
// flag of the UI event system (platform/ui/event_system.hpp).
//
// Requesters are compared by identity and counted once; they are never
// dereferenced. Every operation first obtains the gate (a scene-component
// singleton, made on first use); a gate without an event system does
// nothing at all, and then requesters are neither added nor removed. When
// the gate is made it forgets every requester and, when it has no event
// system, takes the first one found in the loaded scenes. A gate on the
// root object of its own event system (the boot scene's) keeps that object
// across scene loads: the later scenes bring no event system of their own.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/event_system.hpp"

namespace Core {

class TouchManager : public FyrnCommon::Singleton::Singleton<TouchManager> {
public:
    // Raised by nobody in the game; the window manager follows it to open
    // the developer menu.
    static Engine::Event<>& OnDebug();

    Engine::Ref<Engine::UI::EventSystem> mainEventSystem;

    static void DisableInput(const void* requester);
    static void EnableInput(const void* requester);
    static void ForceEnableInput();
    static Engine::UI::EventSystem* MainEventSystem();
    // The requesters now holding input off, in the order they came.
    static const std::vector<const void*>& Requesters();

    void Awake() override;

    BOOST_DESCRIBE_CLASS(TouchManager, (), (mainEventSystem), (), ())

private:
    static std::vector<const void*>& DisableObjects();
};

}  // namespace Core

#pragma once
// Blackout: the full-screen black cover shown while the camera is faded to
// black. Template is set at start-up from the common objects settings.
// Show makes the cover from Template when none is shown (kept across scene
// loads); Hide destroys it when one is shown. Show without a template logs
// an error and shows nothing.
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Core {

class Blackout {
public:
    static Engine::GameObject* Template();
    static void SetTemplate(Engine::GameObject* blackoutTemplate);
    static void Show();
    static void Hide();
    // The cover now shown, or null.
    static Engine::GameObject* Current();
};

}  // namespace Core

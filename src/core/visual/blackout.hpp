#pragma once
// Blackout: the full-screen blackout. Template is the object it is made
// from (start-up copies it from the common objects settings); Show makes
// one from it when none is shown and keeps it across scene loads, Hide
// destroys the shown one. Show twice makes one; Hide without Show does
// nothing.
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Core {

class Blackout {
public:
    static Engine::Ref<Engine::GameObject> Template();
    static void SetTemplate(Engine::Ref<Engine::GameObject> blackoutTemplate);
    static void Show();
    static void Hide();
    static bool IsShown();
};

}  // namespace Core

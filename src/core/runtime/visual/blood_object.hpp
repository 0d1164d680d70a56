#pragma once
// BloodObject: marks an object as blood; it has no behaviour of its own.
// IsBloodEnabled is the developer switch of blood, kept in the debug
// savings ("is_blood_enabled", true by default); the developer menu shows
// and changes it, and nothing else reads it. It lives with the UI, the
// lowest layer that reaches the savings.
#include "platform/object/behaviour.hpp"

namespace Core {

class BloodObject : public Engine::Behaviour {
public:
    static bool IsBloodEnabled();
    static void SetIsBloodEnabled(bool value);
};

}  // namespace Core

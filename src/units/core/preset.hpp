#pragma once
// Preset: the base of the presets placed in levels (the enemy preset of the
// level runtime). Its creation hook does nothing.
#include "platform/object/behaviour.hpp"

namespace Units {

class Preset : public Engine::Behaviour {
public:
    void Awake() override {}

protected:
    Preset() = default;
};

}  // namespace Units

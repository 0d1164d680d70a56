#pragma once
// Preset: the base of the presets placed in levels (the enemy preset of the
// level runtime), as the units' lists see them: CreateUnit makes the
// preset's enemy (or gives the one it has; none when it may not spawn),
// IsAlive tells whether that enemy exists and lives, KillDebug kills it.
// The base makes nothing and kills nothing; its creation hook does nothing.
#include <string>

#include "platform/object/behaviour.hpp"

namespace Units {

class Enemy;

class Preset : public Engine::Behaviour {
public:
    void Awake() override {}
    virtual Enemy* CreateUnit() { return nullptr; }
    virtual bool IsAlive() const { return false; }
    virtual void KillDebug(const std::string& killerName) { (void)killerName; }

protected:
    Preset() = default;
};

}  // namespace Units

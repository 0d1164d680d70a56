#pragma once
// UnitsList: a scene list of enemy presets that missions create and kill
// as a group. Count counts every entry, empty ones included.
// TryCreateAllEnemies asks each preset, in order, for its enemy (a preset
// that has one gives it; one that may not spawn, or has spawned once, gives
// none) and lists those it got; KillAllEnemies kills, with the killer
// name, the enemy of every preset whose enemy is alive. Empty (or
// destroyed) entries are skipped.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/preset.hpp"

namespace Units {

class Enemy;

class UnitsList : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Preset>> enemiesPresets;

    int Count() const { return static_cast<int>(enemiesPresets.size()); }
    bool IsEmpty() const { return Count() == 0; }
    std::vector<Enemy*> TryCreateAllEnemies();
    void KillAllEnemies(const std::string& killerName);

    BOOST_DESCRIBE_CLASS(UnitsList, (), (enemiesPresets), (), ())
};

}  // namespace Units

/*
 * Creates or kills a whole group of enemies by walking the preset list in order.
 */
#include "units/units_list.hpp"

#include "units/enemy.hpp"

namespace Units {

std::vector<Enemy*> UnitsList::TryCreateAllEnemies() {
    std::vector<Enemy*> enemies;
    // A copy: a spawned enemy's set-up may change the list.
    const std::vector<Engine::Ref<Preset>> presets = enemiesPresets;
    for (const Engine::Ref<Preset>& entry : presets) {
        Preset* preset = entry.Get();
        if (preset == nullptr) continue;
        if (Enemy* enemy = preset->CreateUnit()) enemies.push_back(enemy);
    }
    return enemies;
}

void UnitsList::KillAllEnemies(const std::string& killerName) {
    // Also a copy, so a change to enemiesPresets during a kill cannot invalidate this loop. Each
    // entry is resolved only when its turn comes.
    const std::vector<Engine::Ref<Preset>> presets = enemiesPresets;
    for (const Engine::Ref<Preset>& entry : presets) {
        Preset* preset = entry.Get();
        if (preset != nullptr && preset->IsAlive()) preset->KillDebug(killerName);
    }
}

}  // namespace Units

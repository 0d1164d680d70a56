/*
 * Resolves a unit key by scanning the catalogue's list in order and skipping empty references.
 * EnemyTypeKey::Enemy forwards here, so both lookups give none in the same cases.
 */
#include "level/enemies_catalogue.hpp"

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "units/enemy.hpp"

namespace Level {

Units::Enemy* EnemiesCatalogue::FindEnemy(const std::string& unitKey) {
    EnemiesCatalogue* catalogue = Instance();
    if (catalogue == nullptr || unitKey.empty()) return nullptr;
    for (const Engine::Ref<Units::Enemy>& enemy : catalogue->enemies) {
        if (enemy && enemy->unitKey == unitKey) return enemy.Get();
    }
    return nullptr;
}

Units::Enemy* EnemyTypeKey::Enemy() const { return EnemiesCatalogue::FindEnemy(unitKey); }

}  // namespace Level

/*
 * Answers questions about enemy templates from four configured lists: by unit key, by type, and
 * through old-to-new replacements. The lookups are built on first use and kept until DropCaches,
 * so a change to the lists shows only after that call. The static functions fetch the config
 * instance and fall back to null, an empty result or the unchanged key when there is none.
 * EnemyTypeKey at the end resolves its key through them.
 */
#include "level/model/enemies_config.hpp"

#include "core/logging/custom_debug.hpp"
#include "level/model/vocabulary/enemy_type_key.hpp"
#include "level/model/zombies_remote_config.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "units/enemy.hpp"

namespace Level {

namespace {
using FyrnCommon::FyrnApplication::Debug::CustomDebug;

std::string NameOf(const Units::Enemy* enemy) { return Engine::Log::Printable(enemy->gameObject()->name()); }
}  // namespace

// Builds a vector that keeps the list order and an index from unit key to position in it. Zombies
// come first, then bots, raiders and robots, so when two lists share a key the earlier one keeps
// it.
const std::vector<std::pair<std::string, Engine::Ref<Units::Enemy>>>& EnemiesConfig::EnemiesByUnitKey() {
    if (isMapBuilt) return enemiesByUnitKey;
    isMapBuilt = true;
    for (const std::vector<Engine::Ref<Units::Enemy>>* list : {&zombies, &bots, &raiders, &robots}) {
        for (const Engine::Ref<Units::Enemy>& entry : *list) {
            Units::Enemy* enemy = entry.Get();
            if (enemy == nullptr) continue;
            const std::string& key = enemy->UnitKey();
            // The size before the insert is the position the new entry will get: with three
            // entries the index stores 3, and emplace_back then fills slot 3. The two containers
            // must therefore change together.
            auto [found, added] = enemyIndexByUnitKey.try_emplace(key, enemiesByUnitKey.size());
            if (!added) {
                CustomDebug::LogError("EnemiesConfig: the unit key " + Engine::Log::Printable(key) + " of " +
                                      NameOf(enemy) + " is already the key of " +
                                      NameOf(enemiesByUnitKey[found->second].second.Get()) + ", which keeps it");
                continue;
            }
            enemiesByUnitKey.emplace_back(key, entry);
        }
    }
    return enemiesByUnitKey;
}

// When an old enemy appears in several pairs, the first pair wins, because try_emplace leaves an
// existing key alone. Pairs with an empty side are passed over.
const std::unordered_map<std::string, std::string>& EnemiesConfig::ReplacedOldEnemies() {
    if (replacedOnlEnemies) return *replacedOnlEnemies;
    replacedOnlEnemies.emplace();
    for (const ReplacedEnemy& pair : replacedOldEnemies) {
        const Units::Enemy* oldEnemy = pair.oldEnemy.Get();
        const Units::Enemy* newEnemy = pair.newEnemy.Get();
        if (oldEnemy == nullptr || newEnemy == nullptr) continue;
        replacedOnlEnemies->try_emplace(oldEnemy->UnitKey(), newEnemy->UnitKey());
    }
    return *replacedOnlEnemies;
}

// Missing remote settings count as false, and that answer too is kept until DropCaches.
bool EnemiesConfig::ShouldReplaceOldEnemiesOnNew() {
    if (!shouldReplaceOldEnemiesOnNew) {
        const auto remote = Persistence::AbTestController::ZombiesRemoteConfig();
        shouldReplaceOldEnemiesOnNew = remote != nullptr && remote->shouldReplaceOldZombieOnNew;
    }
    return *shouldReplaceOldEnemiesOnNew;
}

// The index holds positions in the vector, so both are cleared in the same call. References handed
// out by the lookups must not be used after it.
void EnemiesConfig::DropCaches() {
    isMapBuilt = false;
    enemiesByUnitKey.clear();
    enemyIndexByUnitKey.clear();
    replacedOnlEnemies.reset();
    shouldReplaceOldEnemiesOnNew.reset();
}

Units::Enemy* EnemiesConfig::GetEnemyTemplateByUnitKey(const std::string& unitKey) {
    EnemiesConfig* config = Instance();
    if (config == nullptr || unitKey.empty()) return nullptr;
    // Called for its side effect: it fills the index that the next line searches.
    config->EnemiesByUnitKey();
    auto found = config->enemyIndexByUnitKey.find(unitKey);
    return found == config->enemyIndexByUnitKey.end() ? nullptr : config->enemiesByUnitKey[found->second].second.Get();
}

// Replaces one step only: with pairs A to B and B to C, the key A gives B, not C. While the remote
// switch is off the key comes back unchanged.
std::string EnemiesConfig::TryReplaceOldUnitToNewInGame(const std::string& unitKey) {
    EnemiesConfig* config = Instance();
    if (config == nullptr || !config->ShouldReplaceOldEnemiesOnNew()) return unitKey;
    const auto& replaced = config->ReplacedOldEnemies();
    auto found = replaced.find(unitKey);
    return found == replaced.end() ? unitKey : found->second;
}

// Searches in list order for a template whose old key matches and returns its present key. This
// concerns renamed units, so the replacement switch plays no part.
std::string EnemiesConfig::GetNewKeyAfterZombieRenaming(const std::string& key) {
    EnemiesConfig* config = Instance();
    if (config == nullptr) return key;
    for (const auto& [unitKey, enemy] : config->EnemiesByUnitKey())
        if (const Units::Enemy* alive = enemy.Get(); alive != nullptr && alive->OldUnitKey() == key) return unitKey;
    return key;
}

std::vector<Units::Enemy*> EnemiesConfig::GetEnemiesByType(Units::EnemyType enemyType) {
    std::vector<Units::Enemy*> enemies;
    EnemiesConfig* config = Instance();
    if (config == nullptr) return enemies;
    const auto& replaced = config->ReplacedOldEnemies();
    for (const auto& [unitKey, enemy] : config->EnemiesByUnitKey()) {
        Units::Enemy* alive = enemy.Get();
        // Enemies that have a replacement are left out here whatever the remote switch says.
        if (alive == nullptr || replaced.contains(unitKey) || alive->enemyType != enemyType) continue;
        enemies.push_back(alive);
    }
    return enemies;
}

// Reads the lists directly instead of the lookup, so duplicate and replaced keys stay in the
// result.
std::map<Units::UnitType, std::vector<std::string>> EnemiesConfig::EnemiesKeysByTypeNonCached() {
    std::map<Units::UnitType, std::vector<std::string>> keys;
    EnemiesConfig* config = Instance();
    if (config == nullptr) return keys;
    const std::pair<Units::UnitType, const std::vector<Engine::Ref<Units::Enemy>>*> lists[] = {
        {Units::UnitType::Zombie, &config->zombies},
        {Units::UnitType::Bot, &config->bots},
        {Units::UnitType::Raider, &config->raiders},
        {Units::UnitType::Robot, &config->robots}};
    for (const auto& [type, list] : lists) {
        // Indexing creates the entry, so a type whose list is empty still appears, with no keys.
        std::vector<std::string>& listed = keys[type];
        for (const Engine::Ref<Units::Enemy>& enemy : *list)
            if (const Units::Enemy* alive = enemy.Get()) listed.push_back(alive->UnitKey());
    }
    return keys;
}

// The key is replaced before the template is looked up, so callers get the new enemy when
// replacement is on.
Units::Enemy* EnemyTypeKey::Enemy() const {
    return EnemiesConfig::GetEnemyTemplateByUnitKey(EnemiesConfig::TryReplaceOldUnitToNewInGame(unitKey));
}

std::string EnemyTypeKey::FixedKeyByNewZombie() const { return EnemiesConfig::TryReplaceOldUnitToNewInGame(unitKey); }

// Overwrites the stored key, unlike FixedKeyByNewZombie, which leaves it as it is.
void EnemyTypeKey::FixKey() { unitKey = EnemiesConfig::GetNewKeyAfterZombieRenaming(unitKey); }

}  // namespace Level

#pragma once
// EnemiesConfig: the enemies settings asset (settings/EnemiesConfig.json):
// the enemy templates the game creates by unit key, the old enemy kinds
// that newer ones replace, and the layers that hold a gunner's fire.
//
// The templates of zombies, bots, raiders and robots, in this order, are
// found by the unit key of each template (EnemiesByUnitKey, built on first
// use). A unit key is meant to occur once across the four lists; a repeated
// one keeps its first template, with one error line naming both. A list
// entry that names no template is skipped. baseZombie and baseVirtualZombie
// are authoring templates that the running game does not read.
//
// Replacement: with "zombies_remote_config"'s shouldReplaceOldZombieOnNew
// (read once per asset), TryReplaceOldUnitToNewInGame gives the unit key
// of the template that replaces an old one (replacedOldEnemies, old
// template's key to new template's key); otherwise the key itself.
// Renaming: GetNewKeyAfterZombieRenaming gives the unit key of the first
// template (in map order) whose oldUnitKey is the key, else the key.
//
// Every lookup answers none (or the key itself, or nothing) without the
// asset. The lookups that read the templates are defined in the level
// runtime (level/presets/enemies_config.cpp), where the enemy is complete.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "units/model/enemy_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Units {
class Enemy;
}

namespace Level {

// One pair of the replacement map: the old enemy template and the one
// that takes its place.
struct ReplacedEnemy {
    Engine::Ref<Units::Enemy> oldEnemy;
    Engine::Ref<Units::Enemy> newEnemy;
};
BOOST_DESCRIBE_STRUCT(ReplacedEnemy, (), (oldEnemy, newEnemy))

class EnemiesConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<EnemiesConfig> {
public:
    Engine::Ref<Units::Enemy> baseZombie;
    Engine::Ref<Units::Enemy> baseVirtualZombie;
    std::vector<Engine::Ref<Units::Enemy>> zombies;
    std::vector<Engine::Ref<Units::Enemy>> bots;
    std::vector<Engine::Ref<Units::Enemy>> raiders;
    std::vector<Engine::Ref<Units::Enemy>> robots;
    Engine::LayerMask blockAttackDefaultLayerMask;
    std::vector<ReplacedEnemy> replacedOldEnemies;

    // The template of the unit key; none for an empty or unknown key.
    static Units::Enemy* GetEnemyTemplateByUnitKey(const std::string& unitKey);
    static std::string TryReplaceOldUnitToNewInGame(const std::string& unitKey);
    static std::string GetNewKeyAfterZombieRenaming(const std::string& key);
    // The templates of the enemy type, in map order, but the old templates
    // of the replacement map.
    static std::vector<Units::Enemy*> GetEnemiesByType(Units::EnemyType enemyType);
    // The unit keys of each list (Zombie, Bot, Raider, Robot), for the
    // authoring tools.
    static std::map<Units::UnitType, std::vector<std::string>> EnemiesKeysByTypeNonCached();
    // The block-attack layers; none without the asset.
    static Engine::LayerMask BlockAttackDefaultLayerMask() {
        const EnemiesConfig* config = Instance();
        return config == nullptr ? Engine::LayerMask() : config->blockAttackDefaultLayerMask;
    }

    // The templates by unit key, in map order, built on first use.
    const std::vector<std::pair<std::string, Engine::Ref<Units::Enemy>>>& EnemiesByUnitKey();
    const std::unordered_map<std::string, std::string>& ReplacedOldEnemies();
    bool ShouldReplaceOldEnemiesOnNew();
    // Drops the maps and the cached switch (the asset was edited).
    void DropCaches();

    BOOST_DESCRIBE_CLASS(EnemiesConfig, (),
                         (baseZombie, baseVirtualZombie, zombies, bots, raiders, robots, blockAttackDefaultLayerMask,
                          replacedOldEnemies),
                         (), ())

private:
    bool isMapBuilt = false;
    std::vector<std::pair<std::string, Engine::Ref<Units::Enemy>>> enemiesByUnitKey;
    std::unordered_map<std::string, std::size_t> enemyIndexByUnitKey;
    std::optional<std::unordered_map<std::string, std::string>> replacedOnlEnemies;
    std::optional<bool> shouldReplaceOldEnemiesOnNew;
};

}  // namespace Level

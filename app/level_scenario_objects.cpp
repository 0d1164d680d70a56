/*
 * Prints what happens to a level's placed objects by listening to events, without touching the
 * objects themselves. Two subscriptions last as long as the watcher: one for level creation and
 * one for loot windows closing. Each creation prints a summary of the new level and replaces a
 * second set of subscriptions, bound to that level's enemies and weapons.
 */
#include "app/level_scenario_objects.hpp"

#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "inventory/model/item_data.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "units/enemy.hpp"

namespace Game {
namespace {

// The handlers capture `this` and write through lines_, so the object must stay in place and the
// ScenarioLines must outlive it.
class ObjectsLines final : public LevelObjectsLines {
public:
    explicit ObjectsLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        // Every container's window, a level's crates and the dead's bodies alike.
        closed_ = LevelObjects::LootingObject::OnLootWindowClosedStatic().Subscribe(
            [this](LevelObjects::LootingObject& chest) {
                lines_.Line("loot window of %s closed, it holds %s", chest.gameObject()->name().c_str(),
                            Contents(chest).c_str());
            });
    }

private:
    void Created(Level::Level* level) {
        // Drops the previous level's subscriptions before anything else, even when the new level
        // is null or has no objects controller. Otherwise the handlers would pile up from level to
        // level.
        events_.clear();
        Level::LevelObjectsController* objects =
            level != nullptr ? level->GetLevelController<Level::LevelObjectsController>() : nullptr;
        if (objects == nullptr) return;
        std::string enemies;
        // The lists hold references that may be empty, so each one is tested before its key is
        // read.
        for (const auto& preset : objects->ActiveEnemyPresets())
            if (preset.Get() != nullptr) enemies += (enemies.empty() ? "" : ", ") + preset->saveKey;
        std::string weapons;
        for (const auto& preset : objects->ActiveWeaponPresets())
            if (preset.Get() != nullptr)
                weapons +=
                    (weapons.empty() ? "" : ", ") + preset->saveKey + (preset->HasWeapon() ? "" : " (no weapon)");
        lines_.Line("  objects: killed %.1f%%; active enemy presets [%s]; active weapon presets [%s]",
                    objects->KilledEnemiesPercent(), enemies.c_str(), weapons.c_str());
        if (Level::EnemyObjectsHelper* helper = objects->GetEnemyObjectsHelper())
            events_.push_back(helper->OnEnemyUnitKilled.Subscribe(
                [this](Units::Enemy* enemy, Level::EnemyPreset* preset, Units::BaseObject*) {
                    // Either pointer may be null, for instance for an enemy that belongs to no
                    // preset; "none" is printed in its place.
                    lines_.Line("enemy killed %s of preset %s",
                                enemy != nullptr ? enemy->gameObject()->name().c_str() : "none",
                                preset != nullptr ? preset->saveKey.c_str() : "none");
                }));
        for (const auto& preset : objects->ActiveWeaponPresets())
            if (Level::WeaponPreset* alive = preset.Get()) {
                // The subscriptions are made per preset, unlike the single one for kills: with a
                // helper and two live weapon presets, events_ holds 1 + 2 x 2 = 5.
                events_.push_back(alive->OnEquipped.Subscribe([this](Level::WeaponPreset* equipped) {
                    lines_.Line("weapon of preset %s equipped", equipped->saveKey.c_str());
                }));
                events_.push_back(alive->OnDrop.Subscribe([this](Level::WeaponPreset* dropped) {
                    lines_.Line("weapon of preset %s dropped", dropped->saveKey.c_str());
                }));
            }
    }

    // A container's contents, as "key xN, key xN" ("empty" when none).
    static std::string Contents(const LevelObjects::LootingObject& chest) {
        std::string items;
        // Stacks are listed in the container's own order, and two stacks of one item stay separate
        // entries.
        for (const Inventory::ItemData& item : chest.GetCurrentChestItems())
            items += (items.empty() ? "" : ", ") + item.itemKey + " x" + std::to_string(item.itemAmount);
        return items.empty() ? "empty" : items;
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
    Engine::Subscription closed_;
    // Belongs to the current level only, whereas created_ and closed_ span all levels.
    std::vector<Engine::Subscription> events_;
};

}  // namespace

// Only levels created after this call are reported, so it has to come before the first level that
// should be printed.
std::unique_ptr<LevelObjectsLines> WatchLevelObjects(ScenarioLines& lines) {
    return std::make_unique<ObjectsLines>(lines);
}

}  // namespace Game

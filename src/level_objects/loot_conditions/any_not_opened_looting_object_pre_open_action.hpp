#pragma once
// AnyNotOpenedLootingObjectPreOpenAction: raised once per visit of a level
// when the player starts opening one of a set of looting objects of that
// level, as long as none of them was ever opened.
//
// It follows every level created and destroyed through the
// CurrentLevelLinkManager (at once too, when a level is current). In a
// created level with an entry it finds each listed looting object,
// pre-placed or spawned (LootingObjectsHelper::GetLootingObject), skipping
// missing ones; when any found one was opened once it watches nothing in
// that visit, otherwise it watches them all. The first watched one that
// starts opening ends the watching of all, then raises OnAction.
//
// Dispose stops watching and removes the level actions, so the manager
// never calls a destroyed action; it may run twice, and the destructor runs
// it. DeinitializeEvents only stops watching the current objects. Handlers
// may dispose or destroy the action. The link manager must outlive it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/actions.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
class CurrentLevelLinkManager;
}  // namespace Level

namespace LevelObjects {

class LootingObject;

class AnyNotOpenedLootingObjectPreOpenAction : public Core::IAction {
public:
    using LootingObjectsByLevelKey = std::map<std::string, std::vector<std::string>>;

    AnyNotOpenedLootingObjectPreOpenAction(LootingObjectsByLevelKey lootingObjectsByLevelKey,
                                           Level::CurrentLevelLinkManager* currentLevelLinkManager);
    ~AnyNotOpenedLootingObjectPreOpenAction() override;
    AnyNotOpenedLootingObjectPreOpenAction(const AnyNotOpenedLootingObjectPreOpenAction&) = delete;
    AnyNotOpenedLootingObjectPreOpenAction& operator=(const AnyNotOpenedLootingObjectPreOpenAction&) = delete;

    Engine::Event<IAction*>& OnAction() override { return onAction_; }
    void Dispose() override;
    void DeinitializeEvents();

    // The current level while one of its keys is watched; none otherwise.
    Level::Level* GetLevel() const { return level_.Get(); }
    void SetLevel(Level::Level* level);
    // The looting objects watched now.
    std::size_t WatchedCount() const { return watched_.size(); }

private:
    void OnLevelCreated(Level::Level* level);
    void OnLevelDestroyed(Level::Level* level);
    void OnPreOpened();

    LootingObjectsByLevelKey lootingObjectsByLevelKey_;
    Level::CurrentLevelLinkManager* currentLevelLinkManager_;
    Engine::Ref<Level::Level> level_;
    std::vector<Engine::Subscription> watched_;
    Engine::Event<IAction*> onAction_;
};

}  // namespace LevelObjects

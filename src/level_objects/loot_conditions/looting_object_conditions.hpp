#pragma once
// The conditions over one looting object of one level: LootingObjectOpened
// is passed while the object is open, LootingObjectPreOpened while it is
// being opened in this frame. Each is also an action, raised (OnAction,
// then OnPassed) each time the object reports.
//
// They follow every level created and destroyed through the
// CurrentLevelLinkManager (at once too, when a level is current): in a
// created level with their level key they find the pre-placed looting
// object with their save key (LevelObjectsController::GetLootObject) and
// follow it; a destroyed level stops the following, and the found object
// is kept until the next level with their key. A key that names no object
// leaves them not passed.
//
// Dispose removes the level actions and stops following; it may run twice,
// and the destructor runs it. Handlers may dispose or destroy the
// condition. The link manager must outlive it.
#include <memory>
#include <string>
#include <utility>

#include "core/actions/actions.hpp"
#include "core/conditions/condition.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
class CurrentLevelLinkManager;
}  // namespace Level

namespace LevelObjects {

class LootingObject;

class LootingObjectCondition : public FYRNCommon::Conditions::ICondition, public Core::IAction {
public:
    ~LootingObjectCondition() override;
    LootingObjectCondition(const LootingObjectCondition&) = delete;
    LootingObjectCondition& operator=(const LootingObjectCondition&) = delete;

    Engine::Event<ICondition*>& OnPassed() override { return onPassed_; }
    Engine::Event<IAction*>& OnAction() override { return onAction_; }
    bool IsPassed() const override;
    void Dispose() override;

    // The object found in the last level with the key, while it exists.
    LootingObject* GetLootingObject() const { return lootingObject_.Get(); }
    const std::string& LevelKey() const { return levelKey_; }
    const std::string& LootingObjectKey() const { return lootingObjectKey_; }

protected:
    enum class Watched { Opened, PreOpened };
    LootingObjectCondition(Watched watched, Level::CurrentLevelLinkManager* currentLevelLinkManager,
                           std::string levelKey, std::string lootingObjectKey);

private:
    void OnLevelCreated(Level::Level* level);
    void OnLevelDestroyed(Level::Level* level);
    void OnReported();

    Watched watched_;
    Level::CurrentLevelLinkManager* currentLevelLinkManager_;
    std::string levelKey_;
    std::string lootingObjectKey_;
    Engine::Ref<LootingObject> lootingObject_;
    Engine::Subscription subscription_;
    Engine::Event<ICondition*> onPassed_;
    Engine::Event<IAction*> onAction_;
    // Expires with the condition: a handler may destroy it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class LootingObjectOpened : public LootingObjectCondition {
public:
    LootingObjectOpened(Level::CurrentLevelLinkManager* currentLevelLinkManager, std::string levelKey,
                        std::string lootingObjectKey)
        : LootingObjectCondition(Watched::Opened, currentLevelLinkManager, std::move(levelKey),
                                 std::move(lootingObjectKey)) {}
};

class LootingObjectPreOpened : public LootingObjectCondition {
public:
    LootingObjectPreOpened(Level::CurrentLevelLinkManager* currentLevelLinkManager, std::string levelKey,
                           std::string lootingObjectKey)
        : LootingObjectCondition(Watched::PreOpened, currentLevelLinkManager, std::move(levelKey),
                                 std::move(lootingObjectKey)) {}
};

}  // namespace LevelObjects

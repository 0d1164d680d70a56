#pragma once
// NeededLevelsCondition: passed while the current level is one of a set of
// level keys. It follows every level created and destroyed through the
// CurrentLevelLinkManager: a created level whose key matches one of the keys
// (exact text) passes it and raises OnPassed (during creation too, when such
// a level is current); a destroyed level clears it without raising.
#include <string>
#include <vector>

#include "core/conditions/condition.hpp"

namespace Level {
class Level;
class CurrentLevelLinkManager;
}  // namespace Level

namespace Game::Conditions {

class NeededLevelsCondition : public FYRNCommon::Conditions::ICondition {
public:
    // The link manager must outlive the condition.
    NeededLevelsCondition(Level::CurrentLevelLinkManager* currentLevelLinkManager, std::vector<std::string> levelKeys);
    ~NeededLevelsCondition() override;
    NeededLevelsCondition(const NeededLevelsCondition&) = delete;
    NeededLevelsCondition& operator=(const NeededLevelsCondition&) = delete;

    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return isPassed; }
    void Dispose() override;
    Level::Level* CurrentLevel() const;

private:
    void OnLevelCreated(Level::Level* level);
    void OnLevelDestroyed(Level::Level* level);

    Engine::Event<ICondition*> onPassed;
    std::vector<std::string> levelKeys;
    Level::CurrentLevelLinkManager* currentLevelLinkManager;
    bool isPassed = false;
};

}  // namespace Game::Conditions

#pragma once
// LevelObjectsController: the level controller that lists the level's
// placed objects. This is the part the level-object links use (the link
// holders, in authoring order) and the counts that the analytics read; the
// level runtime completes it, and with it the helpers over its object lists.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "level/level_object_link_holder.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Level {

// The helpers over the controller's object lists, with the values they
// answer. Until the level objects exist the values are set by whoever needs
// them (tests), and start at nothing there.
struct LootingObjectsHelper {
    int openedLootsCount = 0;
    // Loot containers opened at least once, counted afresh.
    int OpenedLootsCountNonCached() const { return openedLootsCount; }
};

struct EnemyObjectsHelper {
    float killedEnemiesPercent = 0;
    // Killed enemies x 100 / the active enemy presets.
    float KilledEnemiesPercent() const { return killedEnemiesPercent; }
};

struct FixableObjectsHelper {
    std::vector<std::string> fixedObjectsKeys;
    float fixedObjectsCountPercent = 0;
    const std::vector<std::string>& FixedObjectsKeys() const { return fixedObjectsKeys; }
    float FixedObjectsCountPercent() const { return fixedObjectsCountPercent; }
};

class LevelObjectsController : public Engine::Behaviour, public Persistence::IAnalyticLevelObjects {
public:
    std::vector<Engine::Ref<LevelObjectLinkHolder>> levelObjectLinkHolders;

    LootingObjectsHelper lootingObjectsHelper;
    EnemyObjectsHelper enemyObjectsHelper;
    FixableObjectsHelper fixableObjectsHelper;

    int OpenedLootsCount() const override { return lootingObjectsHelper.OpenedLootsCountNonCached(); }
    float KilledEnemiesPercent() const override { return enemyObjectsHelper.KilledEnemiesPercent(); }
    std::vector<std::string> FixedObjectsKeys() const override { return fixableObjectsHelper.FixedObjectsKeys(); }
    float FixedObjectsPercent() const override { return fixableObjectsHelper.FixedObjectsCountPercent(); }

    BOOST_DESCRIBE_CLASS(LevelObjectsController, (), (levelObjectLinkHolders), (), ())
};

}  // namespace Level

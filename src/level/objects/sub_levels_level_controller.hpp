#pragma once
// SubLevelsLevelController: the level controller that links a level to its
// parent and sub-levels: whether the level is a sub-level and its parent,
// which teleport point leads to which level and arrival point there, and
// the arrival points of this level.
//
// UseTeleport(point), for a point one of the entries lists (any other
// point does nothing: no save, no scene change):
//   1. the level is saved at once, with the player's general state;
//   2. "current_teleport_point_exit" becomes the entry's arrival key;
//   3. the level to load becomes the entry's target level;
//   4. in a sub-level "last_loaded_parent_level" is cleared; in a main
//      level it becomes this level's key, and the current location becomes
//      the location that holds this level;
//   5. the game scene is loaded again behind the fade view.
// On the next start the level saver reads and clears the arrival key and
// places the player there (GetExitTransform); a key no exit has leaves the
// player at the start point.
//
// FillAllEditor (authoring) lists the active arrival points below the
// controller, in hierarchy order, as teleportPointExits.
//
// Content: an entry whose target level is not in the catalogue, or that
// names no point, is a content error naming the template (CheckContent,
// logged when the level starts); using such an entry's point logs the
// error again and does nothing, so the player stays where they are.
#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "level/base_level_controller.hpp"
#include "level/model/i_level_teleport_exits.hpp"
#include "level/model/sub_level_teleport_points_info.hpp"
#include "level/model/vocabulary/level_link.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/object/object.hpp"

namespace Level {

class SubLevelsLevelController : public BaseLevelController, public ILevelTeleportExits {
public:
    bool isSubLevel = false;
    LevelLink parentLevelLink;
    std::vector<Engine::Ref<LevelObjects::TeleportPointExit>> teleportPointExits;
    std::vector<SubLevelTeleportPointsInfo> subLevelTeleportPointsInfos;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void FillAllEditor(const std::string& levelKey) override;

    bool IsSubLevel() const override { return isSubLevel; }
    const std::string& ParentLevelKey() const override { return parentLevelLink.levelKey; }
    // The save keys of the arrival points, in order.
    std::vector<std::string> TeleportPointExitsKeys() const;

    void UseTeleport(LevelObjects::TeleportPoint* teleportPoint);
    Engine::Transform* GetExitTransform(const std::string& teleportExitKey) const override;
    // A new list of the points leading to the level, in entry order; true
    // when it is not empty.
    bool HasTeleportPointsToLevel(const std::string& targetLevelKey,
                                  std::vector<LevelObjects::TeleportPoint*>& teleportPoints) const;
    // The points leading to the parent; empty for a main level.
    std::vector<LevelObjects::TeleportPoint*> GetTeleportPointToParentLevel() const;
    // Each point leading to the sub-level, by save key, with whether its
    // object is active.
    std::map<std::string, bool> GetPointsToSubLevel(const std::string& subLevelKey) const;

    // The content errors of the entries, one line each; empty when none.
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(SubLevelsLevelController, (BaseLevelController),
                         (isSubLevel, parentLevelLink, teleportPointExits, subLevelTeleportPointsInfos), (), ())

private:
    std::vector<LevelObjects::TeleportPoint*> PointsTo(const std::string& targetLevelKey) const;
};

}  // namespace Level

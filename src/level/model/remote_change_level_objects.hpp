/*
 * Groups plain records into one tree: RemoteChangeLevelObjects holds building and survivor changes
 * directly, while changes to custom objects sit in containers that name their level. Each struct
 * lists its fields again for Boost.Describe, and code that walks a record through that description
 * sees only the listed fields, so a new field has to be added in both places.
 */
#pragma once
// RemoteChangeLevelObjects: remote moves, turns, rescales, shows and hides
// of objects of the player base ("remote_change_level_objects"): building
// parts, survivor spots and linked objects per level, and the building parts
// the base leaves out. The position is always written; rotation and scale
// only with their flag.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "base/model/vocabulary/building_part_link.hpp"
#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "level/model/level_object_holder_link.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace Level {

struct BaseBuildingChangeInfo {
    Base::BuildingPartLink buildingPart;
    // Has no flag of its own, so a record that omits it means the local origin, not the object's
    // current place.
    glm::vec3 localPosition{0.0f};
    // Tells a wanted rotation of 0, 0, 0 from no rotation at all, since localRotation holds the
    // same zeros in both cases.
    bool shouldRewriteRotation = false;
    glm::vec3 localRotation{0.0f};  // Euler angles in degrees
    bool shouldRewriteScale = false;
    // The default 0 counts only together with shouldRewriteScale, so a record that sets the flag
    // has to give this value too.
    float scaleMultiplayer = 0;
};
BOOST_DESCRIBE_STRUCT(BaseBuildingChangeInfo, (),
                      (buildingPart, localPosition, shouldRewriteRotation, localRotation, shouldRewriteScale,
                       scaleMultiplayer))

struct BaseSurvivorsChangeInfo {
    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;
    glm::vec3 localPosition{0.0f};
    bool shouldRewriteRotation = false;
    glm::vec3 localRotation{0.0f};
};
BOOST_DESCRIBE_STRUCT(BaseSurvivorsChangeInfo, (),
                      (survivorUnitType, localPosition, shouldRewriteRotation, localRotation))

struct CustomObjectChangeInfo {
    LevelObjectHolderLink levelObjectHolderLink;
    glm::vec3 localPosition{0.0f};
    bool shouldRewriteRotation = false;
    glm::vec3 localRotation{0.0f};
    bool shouldRewriteScale = false;
    float scaleMultiplayer = 0;
    // Separate from shouldDisableObject so that a record can ask for neither, which is the
    // default.
    bool shouldEnableObject = false;
    bool shouldDisableObject = false;
};
BOOST_DESCRIBE_STRUCT(CustomObjectChangeInfo, (),
                      (levelObjectHolderLink, localPosition, shouldRewriteRotation, localRotation, shouldRewriteScale,
                       scaleMultiplayer, shouldEnableObject, shouldDisableObject))

struct CustomObjectChangeInfoContainer {
    LevelLink levelLink;
    std::vector<CustomObjectChangeInfo> customObjectChangeInfos;
};
BOOST_DESCRIBE_STRUCT(CustomObjectChangeInfoContainer, (), (levelLink, customObjectChangeInfos))

struct RemoteChangeLevelObjects {
    // Bare links are enough here, as a part that is left out needs no position, rotation or scale.
    std::vector<Base::BuildingPartLink> disableBuildingParts;
    std::vector<BaseBuildingChangeInfo> baseBuildingChangeInfos;
    std::vector<BaseSurvivorsChangeInfo> baseSurvivorsChangeInfos;
    std::vector<CustomObjectChangeInfoContainer> customObjectChangeInfos;
};
BOOST_DESCRIBE_STRUCT(RemoteChangeLevelObjects, (),
                      (disableBuildingParts, baseBuildingChangeInfos, baseSurvivorsChangeInfos,
                       customObjectChangeInfos))

}  // namespace Level

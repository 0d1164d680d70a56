/*
 * Registers the level-opening rules and the spawn position getters under fixed names, each with
 * the interface it is held by. This happens when RegisterLevelModelTypes is called, not at static
 * initialisation.
 */
#include "level/model/level_model_types.hpp"

#include "level/model/i_level_open_type.hpp"
#include "level/model/i_position_getter.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {

void RegisterLevelModelTypes() {
    // The name is a literal, not derived from the class, so renaming the class in C++ leaves the
    // registered name as it was.
    Engine::RegisterRecord<AlwaysOpenLevelType, ILevelOpenType>("Level.AlwaysOpenLevelType");
    Engine::RegisterRecord<AlwaysLockedType, ILevelOpenType>("Level.AlwaysLockedType");
    Engine::RegisterRecord<OpenLevelByCompleteLevelData, ILevelOpenType>("Level.OpenLevelByCompleteLevelData");
    Engine::RegisterRecord<OpenLevelByExperienceLevelData, ILevelOpenType>("Level.OpenLevelByExperienceLevelData");

    // The position getters go through the content registration call as well as the JSON one, and
    // their names spell out the full namespace with dots.
    Engine::RegisterContentAndJsonRecord<
        LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomPointSpherePositionGetter,
        LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomPointSpherePositionGetter");
    Engine::RegisterContentAndJsonRecord<
        LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomSquarePositionGetter,
        LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter");
}

}  // namespace Level

#include "level/level_types.hpp"

#include "level/level_object_link_holder.hpp"
#include "level/level_objects_controller.hpp"
#include "level/level_open_types.hpp"
#include "level/position_getters.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {

void RegisterLevelTypes() {
    Engine::RegisterComponent<LevelObjectLinkHolder>("Level.LevelObjectLinkHolder");
    Engine::RegisterComponent<LevelObjectsController>("Level.LevelObjectsController");

    // The open rules of level entries.
    Engine::RegisterRecord<AlwaysOpenLevelType, ILevelOpenType>("Level.AlwaysOpenLevelType");
    Engine::RegisterRecord<AlwaysLockedType, ILevelOpenType>("Level.AlwaysLockedType");
    Engine::RegisterRecord<OpenLevelByCompleteLevelData, ILevelOpenType>("Level.OpenLevelByCompleteLevelData");
    Engine::RegisterRecord<OpenLevelByExperienceLevelData, ILevelOpenType>("Level.OpenLevelByExperienceLevelData");

    // The spawn position getters.
    namespace Getters = LevelCore::Controllers::ObjectsSpawner::PositionGetters;
    Engine::RegisterRecord<Getters::RandomPointSpherePositionGetter, Getters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomPointSpherePositionGetter");
    Engine::RegisterRecord<Getters::RandomSquarePositionGetter, Getters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter");
}

}  // namespace Level

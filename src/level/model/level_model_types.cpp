#include "level/model/level_model_types.hpp"

#include "level/model/all_levels_settings.hpp"
#include "level/model/i_level_open_type.hpp"
#include "level/model/i_position_getter.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Level {
namespace {

void RegisterLevelPart() {
    Engine::RegisterRecord<AlwaysOpenLevelType, ILevelOpenType>("Level.AlwaysOpenLevelType");
    Engine::RegisterRecord<AlwaysLockedType, ILevelOpenType>("Level.AlwaysLockedType");
    Engine::RegisterRecord<OpenLevelByCompleteLevelData, ILevelOpenType>("Level.OpenLevelByCompleteLevelData");
    Engine::RegisterRecord<OpenLevelByExperienceLevelData, ILevelOpenType>("Level.OpenLevelByExperienceLevelData");
}

}  // namespace
}  // namespace Level

namespace Level {
namespace {

void RegisterLevelPart1() {
    namespace Getters = LevelCore::Controllers::ObjectsSpawner::PositionGetters;
    Engine::RegisterRecord<Getters::RandomPointSpherePositionGetter, Getters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomPointSpherePositionGetter");
    Engine::RegisterRecord<Getters::RandomSquarePositionGetter, Getters::IPositionGetter>(
        "LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter");
}

}  // namespace
}  // namespace Level

namespace Level {

void RegisterLevelModelTypes() {
    ::Level::RegisterLevelPart();
    ::Level::RegisterLevelPart1();
}

}  // namespace Level

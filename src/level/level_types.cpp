#include "level/level_types.hpp"

#include "level/all_levels_settings.hpp"
#include "level/base_level_manager.hpp"
#include "level/enemies_catalogue.hpp"
#include "level/enemy_preset.hpp"
#include "level/i_level_open_type.hpp"
#include "level/i_position_getter.hpp"
#include "level/layer_changer.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/level_objects_controller.hpp"
#include "level/notifications/damage_notification_item.hpp"
#include "level/quest_items_level_controller.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/core/enemy.hpp"

namespace Level {

void RegisterLevelTypes() {
    Engine::RegisterSettingsAsset<AllLevelsSettings>("Level.AllLevelsSettings");
    Engine::RegisterSettingsAsset<EnemiesCatalogue>("Level.EnemiesCatalogue");
    Engine::RegisterComponent<LevelObjectLinkHolder>("Level.LevelObjectLinkHolder");
    Engine::RegisterComponent<LevelObjectsController>("Level.LevelObjectsController");
    Engine::RegisterComponent<QuestItemsLevelController>("Level.QuestItemsLevelController");
    Engine::RegisterComponent<EnemyPreset>("Level.EnemyPreset");
    Engine::RegisterComponent<UI::BaseNotificationItem>("UI.BaseNotificationItem");
    Engine::RegisterComponent<UI::DamageNotificationItem>("UI.DamageNotificationItem");
    Engine::RegisterComponent<UI::TextNotificationItem>("UI.TextNotificationItem");
    Engine::RegisterComponent<Level>("Level.Level");
    Engine::RegisterComponent<BaseLevelManager>("Level.BaseLevelManager");
    Engine::RegisterComponent<LayerChanger>("Level.LayerChanger");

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

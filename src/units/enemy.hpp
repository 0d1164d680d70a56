#pragma once
// Enemy: a unit that walks along its own facing and turns toward its move
// request (or, standing with a unit in target, toward that unit), wears a
// skin, and saves its state in the level save.
//
// The push, in the physics step, is an acceleration along the enemy's own
// forward of |request| x speed x step x multiplier (the additive speed
// does not apply to enemies); standing with nobody in target, or stunned,
// it does not move.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "units/base_unit.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/enemy_type.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"
#include "units/preset.hpp"

namespace Units {

class Enemy : public BaseUnit, public Level::ILevelSaveObject<Level::EnemyObjectSavedData> {
public:
    std::string saveKey;
    EnemyType enemyType = EnemyType::None;
    // Set by the preset that spawns the enemy.
    bool IsPermanent = false;

    // Virtual operations added here, in slot order.
    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::Enemy; }
    std::shared_ptr<Level::EnemyObjectSavedData> GetDefaultData() const override;
    // An enabled record gives the health factor (and the looted bubble
    // flag to a loot-body component); a disabled one deactivates the enemy,
    // which is no longer alive.
    void SetupSavedData(const Level::EnemyObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver) override;
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    // The current skin's analytics key when the enemy wears one.
    std::string KeyForAnalytic() const override;
    void Respawn() override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

    // Wears the skin of the index: its mesh and materials on the model's
    // skinned renderer. An index with no skin leaves no skin and the model
    // unchanged.
    void SetSkin(const EnemySkinIndex& skinIndex);
    const SkinInfo* CurrentSkinInfo() const { return currentSkinInfo; }
    Preset* EnemyPreset() const { return enemyPreset.Get(); }
    void SetEnemyPreset(Preset* preset) { enemyPreset = preset; }

    BOOST_DESCRIBE_CLASS(Enemy, (BaseUnit), (saveKey, enemyType), (), ())

private:
    const SkinInfo* currentSkinInfo = nullptr;
    Engine::Ref<Preset> enemyPreset;
};

}  // namespace Units

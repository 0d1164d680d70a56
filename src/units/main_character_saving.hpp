#pragma once
// MainCharacterSaving: the main character's saved health, kept in memory
// for the whole run. The record ("player_save_data" of the level savings) is
// read once, when the instance is first asked for (a missing record: the
// defaults, health -1 "not set" and nothing healed). Save writes it back.
//
// The saved health changes with the playable character's health
// (MainCharacterSavingChanger) and grows with the heals given while no
// character could take them (the healing controller).
//
// A saved health of 0 or less (never saved, or saved after a death) gives
// the character its full health, whatever was healed since: adding the heal
// to such a saved health would make a kit used on the map after a death
// give a nearly empty start instead of a full one.
#include "level/model/player_object_saved_data.hpp"

namespace Units {

class MainCharacter;

class MainCharacterSaving {
public:
    // The one instance, made (and its record read) on first use.
    static MainCharacterSaving& Instance();

    // The saved health plus the healing added since.
    float PlayerHealthCount() const { return playerSavedData.healthCount + playerSavedData.healedHealthCount; }
    const Level::PlayerObjectSavedData& PlayerSavedData() const { return playerSavedData; }

    // Sets the character's health from the record (see above).
    void ApplySavedDataToCharacter(MainCharacter* character) const;
    void HealthCountChanged(float currentHealth) { playerSavedData.UpdateHealthCount(currentHealth); }
    void AddHealableHealth(float health) { playerSavedData.AddHealedHealthCount(health); }
    void ResetHealableHealth() { playerSavedData.ResetHealedHealthCount(); }
    // A health of 0 or less becomes -1 (the next set-up gives full health);
    // then the record is written.
    void Save();

private:
    explicit MainCharacterSaving(Level::PlayerObjectSavedData data) : playerSavedData(data) {}

    Level::PlayerObjectSavedData playerSavedData;
};

}  // namespace Units

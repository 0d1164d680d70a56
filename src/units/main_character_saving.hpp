#pragma once
// MainCharacterSaving: the main character's saved health, kept in memory
// for the whole run. This is the part that the analytics read (the health,
// healing included) and the two changes that feed it, and Save, which
// writes the player record (health -1, "not set", when the health is 0 or
// less, so the next run starts at full health) through the writer start-up
// installs (the level savings, above the units; none: nothing is written);
// the player set-up completes it (reading the record when it is made,
// applying the saved health to the character).
#include <functional>

#include "units/core/player_object_saved_data.hpp"

namespace Units {

class MainCharacterSaving {
public:
    using Writer = std::function<void(const Level::PlayerObjectSavedData&)>;

    static MainCharacterSaving& Instance();
    static void SetWriter(Writer writer);

    // The saved health plus the healing added since.
    float PlayerHealthCount() const { return healthCount + healedHealthCount; }
    void HealthCountChanged(float currentHealth) { healthCount = currentHealth; }
    void AddHealableHealth(float health) { healedHealthCount += health; }
    void ResetHealableHealth() { healedHealthCount = 0; }
    void Save() const;

private:
    float healthCount = 0;
    float healedHealthCount = 0;
};

}  // namespace Units

#pragma once
// HealingController: the one process-wide healing service of first-aid
// kits. It keeps the additional heal that skills add to a kit, per kit key
// and owner (not saved: skills add theirs again when they apply), and heals
// the player characters with a kit. The first-aid items reach it through
// the inventory's IHealingService, where start-up installs it.
//
// This first form heals nobody yet: TryUseHealItemToPlayer hands the use to
// the use handler that tests set, which calls back when it chooses (frames
// later if it likes); without one the use reports success at once. Healing
// the characters comes with the unit healing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "inventory/items/i_healing_service.hpp"

namespace Units {

class HealingController : public Inventory::IHealingService {
public:
    using UseHandler = std::function<void(const std::string& healItemKey, std::function<void(bool)> callback)>;

    static HealingController& Instance();

    // The kit's addHealth (0 for a key the store does not hold) and the
    // additional heal of the key.
    float GetHealAmount(const std::string& healItemKey) override;
    // The sum of the amounts registered for the key (0 without any).
    float GetAdditionalHeal(const std::string& healKey) const;
    // Sets the owner's amount for the key (replacing an earlier one); owners
    // keep the order in which they were first added.
    void AddAdditionalHeal(const std::string& healKey, const std::string& owner, float amount);
    void RemoveAdditionalHeal(const std::string& healKey, const std::string& owner);
    // The (label, value) lines of the kit's heal for its info popup: the
    // kit's name (empty for a key the store does not hold) with "{0} hp" of
    // its addHealth, then one line per additional heal of the key, in the
    // order the owners were added: "<owner>: <kit name>" with "+{0} hp".
    std::vector<std::pair<std::string, std::string>> GetDetailedHealAmount(const std::string& healItemKey) const;

    void TryUseHealItemToPlayer(const std::string& healItemKey, std::function<void(bool)> callback) override;
    void SetUseHandler(UseHandler handler) { useHandler_ = std::move(handler); }

private:
    struct KeyHeals {
        std::string healKey;
        std::vector<std::pair<std::string, float>> byOwner;
    };

    std::vector<KeyHeals> additionalHeal_;
    UseHandler useHandler_;
};

}  // namespace Units

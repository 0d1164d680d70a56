/*
 * Works out how much a heal item restores and passes its use on to a connected handler. The amount
 * is the kit's own value plus bonuses stored per heal key and, under each key, per owner;
 * GetHealAmount gives the sum and GetDetailedHealAmount the same parts as text lines. All of it
 * lives in one shared instance.
 */
#include "units/damage/healing_controller.hpp"

#include <algorithm>

#include "inventory/items/first_aid_kit_items.hpp"
#include "platform/util/format.hpp"
#include "platform/util/static_reset.hpp"

namespace Units {

HealingController& HealingController::Instance() {
    static HealingController instance;
    // A reset assigns a fresh controller into the same object, so references from Instance stay
    // valid while the bonuses and the handler are dropped.
    static const bool registered = Engine::StaticReset::Register([] { instance = HealingController(); });
    (void)registered;
    return instance;
}

float HealingController::GetHealAmount(const std::string& healItemKey) {
    const Inventory::FirstAidKitItemData* kit = Inventory::FirstAidKitItems::GetData(healItemKey);
    // An unknown key counts as a kit of 0 but still gets its bonuses. Example: a kit of 50 with
    // owners adding 10 and 5 gives 65.
    return (kit == nullptr ? 0.0f : kit->addHealth) + GetAdditionalHeal(healItemKey);
}

float HealingController::GetAdditionalHeal(const std::string& healKey) const {
    float sum = 0;
    for (const KeyHeals& heals : additionalHeal_)
        if (heals.healKey == healKey)
            for (const auto& [owner, amount] : heals.byOwner) sum += amount;
    return sum;
}

void HealingController::AddAdditionalHeal(const std::string& healKey, const std::string& owner, float amount) {
    auto heals = std::find_if(additionalHeal_.begin(), additionalHeal_.end(),
                              [&](const KeyHeals& entry) { return entry.healKey == healKey; });
    // The insertion may move the entries, so the iterator is taken from its result.
    if (heals == additionalHeal_.end()) heals = additionalHeal_.insert(additionalHeal_.end(), KeyHeals{healKey, {}});
    for (auto& [name, value] : heals->byOwner) {
        if (name != owner) continue;
        // An owner has one amount per key, and adding again replaces it: 10 and then 15 leaves 15,
        // not 25.
        value = amount;
        return;
    }
    heals->byOwner.emplace_back(owner, amount);
}

void HealingController::RemoveAdditionalHeal(const std::string& healKey, const std::string& owner) {
    // The key's entry stays even when its last owner goes; it then adds 0 and is reused by the
    // next add.
    for (KeyHeals& heals : additionalHeal_)
        if (heals.healKey == healKey)
            std::erase_if(heals.byOwner, [&](const auto& entry) { return entry.first == owner; });
}

std::vector<std::pair<std::string, std::string>> HealingController::GetDetailedHealAmount(
    const std::string& healItemKey) const {
    const Inventory::FirstAidKitItemData* kit = Inventory::FirstAidKitItems::GetData(healItemKey);
    const std::string kitName = kit == nullptr ? std::string() : kit->name;
    std::vector<std::pair<std::string, std::string>> lines;
    // The kit's line comes first, even for an unknown key, where the name is empty and the amount
    // 0; bonuses follow in the order their owners were first added.
    lines.emplace_back(kitName, Engine::Format("{0} hp", kit == nullptr ? 0.0f : kit->addHealth));
    for (const KeyHeals& heals : additionalHeal_)
        if (heals.healKey == healItemKey)
            for (const auto& [owner, amount] : heals.byOwner)
                lines.emplace_back(owner + ": " + kitName, Engine::Format("+{0} hp", amount));
    return lines;
}

void HealingController::TryUseHealItemToPlayer(const std::string& healItemKey, std::function<void(bool)> callback) {
    if (useHandler_) {
        // A copy: the handler may replace itself.
        UseHandler handler = useHandler_;
        handler(healItemKey, std::move(callback));
        return;
    }
    // With no handler connected the use is reported as successful at once, and an empty callback
    // is skipped.
    if (callback) callback(true);
}

}  // namespace Units

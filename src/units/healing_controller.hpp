#pragma once
// HealingController: the one process-wide healing service of first-aid
// kits. It keeps the additional heal that skills add to a kit, per kit key
// and owner (not saved: skills add theirs again when they apply), and heals
// the player characters with a kit; the first-aid items ask it for their
// heal amount and their use.
//
// A kit's use (TryUseHealItemToPlayer) heals every character of the main
// character initializers that has an IHealable with the kit's heal amount.
// With no such character, or with no playable character (on the world map),
// the heal is added to the saved player health, which is saved at once.
//
// The callback gets false when no character could take the heal (none
// alive) and the saved health did not take it either, so a kit is not used
// up for a heal that went nowhere.
//
// It is also the interaction record of a kit's use (the FirstAidHeal
// interaction of the shared objects settings, taken on first use).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/model/vocabulary/interaction_type.hpp"
#include "core/settings/common_interaction_data.hpp"
#include "core/sound/sound_key.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "units/model/play_animation_info.hpp"

namespace Units {

class HealingController {
public:
    using DetailLine = std::pair<std::string, std::string>;

    static HealingController& Instance();

    // The kit's addHealth (0 for a key the store does not hold) and the
    // additional heal of the key.
    float GetHealAmount(const std::string& healItemKey);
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
    // The first first-aid kit among the player's items (not stacked), or none.
    static std::shared_ptr<Inventory::IBackpackItem> GetPlayerHealBackpackItem();

    void TryUseHealItemToPlayer(const std::string& healItemKey, std::function<void(bool)> callback);
    void TryUseHealItemToCurrentPlayers(const std::string& healItemKey, const std::function<void(bool)>& callback);

    // The interaction record.
    const Core::CommonInteractionData& InteractedObjectData();
    Behaviour::InteractionType InteractionType() const { return Behaviour::InteractionType::FirstAidHeal; }
    const Core::PlayAnimationInfo& GetPlayAnimationInfo() const { return playAnimationInfo_; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const { return interactLoopSoundKey_; }

private:
    struct KeyHeals {
        std::string healKey;
        std::vector<std::pair<std::string, float>> byOwner;
    };

    std::vector<KeyHeals> additionalHeal_;
    std::unique_ptr<Core::CommonInteractionData> interactedObjectData_;
    Core::PlayAnimationInfo playAnimationInfo_;
    FYRNCommon::SoundManager::SoundKey interactLoopSoundKey_;
};

}  // namespace Units

/*
 * Works out what a healing item restores, describes it for display and applies it to characters or
 * to the saved health. The additional heals in additionalHeal_ feed both the computed amount and
 * the detail lines, so a change shows in both. A use fixes the amount first, then collects the
 * receivers, heals them and reports through the callback whether the heal was taken.
 */
#include "units/healing_controller.hpp"

#include <algorithm>

#include "core/model/common_objects_data.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/util/format.hpp"
#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"
#include "units/main_character_initializer.hpp"
#include "units/main_character_saving.hpp"
#include "units/model/i_healable.hpp"
#include "units/playable_character_initializer.hpp"

namespace Units {

HealingController& HealingController::Instance() {
    static HealingController instance;
    // A function-local static is initialised once, so the reset is registered at the first call
    // only. The reset empties the data but keeps the object: references to the instance stay
    // valid, while one obtained from InteractedObjectData does not.
    static const bool registered = Engine::StaticReset::Register([] {
        instance.additionalHeal_.clear();
        instance.interactedObjectData_.reset();
    });
    (void)registered;
    return instance;
}

float HealingController::GetHealAmount(const std::string& healItemKey) {
    const Inventory::FirstAidKitItemData* kit = Inventory::FirstAidKitItems::GetData(healItemKey);
    // A key without kit data still gets its additional heal: no kit and 5 registered give 0 + 5 =
    // 5.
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
    // The iterator must be taken from insert, since growing the vector may move its storage and
    // make the old one invalid.
    if (heals == additionalHeal_.end()) heals = additionalHeal_.insert(additionalHeal_.end(), KeyHeals{healKey, {}});
    for (auto& [name, value] : heals->byOwner) {
        if (name != owner) continue;
        // An owner that adds 10 and later 15 therefore counts 15, not 25.
        value = amount;
        return;
    }
    heals->byOwner.emplace_back(owner, amount);
}

void HealingController::RemoveAdditionalHeal(const std::string& healKey, const std::string& owner) {
    // The key's entry stays even when its owner list becomes empty; it then sums to 0 and gives no
    // detail lines. An unknown key or owner changes nothing.
    for (KeyHeals& heals : additionalHeal_)
        if (heals.healKey == healKey)
            std::erase_if(heals.byOwner, [&](const auto& entry) { return entry.first == owner; });
}

std::vector<std::pair<std::string, std::string>> HealingController::GetDetailedHealAmount(
    const std::string& healItemKey) const {
    const Inventory::FirstAidKitItemData* kit = Inventory::FirstAidKitItems::GetData(healItemKey);
    const std::string kitName = kit == nullptr ? std::string() : kit->name;
    std::vector<std::pair<std::string, std::string>> lines;
    // Added in every case, so the result is never empty. FillFirstAidKitPopupInfo counts on this
    // line when it looks for additional heals by the number of lines.
    lines.emplace_back(kitName, Engine::Format("{0} hp", kit == nullptr ? 0.0f : kit->addHealth));
    for (const KeyHeals& heals : additionalHeal_)
        if (heals.healKey == healItemKey)
            for (const auto& [owner, amount] : heals.byOwner)
                lines.emplace_back(owner + ": " + kitName, Engine::Format("+{0} hp", amount));
    return lines;
}

std::shared_ptr<Inventory::IBackpackItem> HealingController::GetPlayerHealBackpackItem() {
    auto items = Inventory::PlayerStorageController::GetItems(Inventory::BackpackItemType::FirstAidKit, false);
    return items.empty() ? nullptr : items.front();
}

void HealingController::TryUseHealItemToPlayer(const std::string& healItemKey, std::function<void(bool)> callback) {
    TryUseHealItemToCurrentPlayers(healItemKey, callback);
}

void HealingController::TryUseHealItemToCurrentPlayers(const std::string& healItemKey,
                                                       const std::function<void(bool)>& callback) {
    // Taken before anyone is healed, so all receivers get the same amount even if a handler
    // changes the additional heals meanwhile.
    float heal = GetHealAmount(healItemKey);
    PlayableCharacterInitializer* playable = PlayableCharacterInitializer::PlayableCharacter();
    MainCharacter* player = playable != nullptr ? playable->GetMainCharacter() : nullptr;

    struct HealableCharacterInfo {
        // This reference turns null when its character is destroyed, whereas healable is a plain
        // pointer that does not. Check the reference before each use of healable.
        Engine::Ref<MainCharacter> mainCharacter;
        IHealable* healable = nullptr;
        bool isPlayableCharacter = false;
    };
    std::vector<HealableCharacterInfo> characters;
    for (MainCharacterInitializer* initializer : MainCharacterInitializer::AllCharacterInitializers()) {
        MainCharacter* character = initializer->GetMainCharacter();
        if (character == nullptr) continue;
        if (auto* healable = character->GetUnitComponent<IHealable>())
            characters.push_back({character, healable, player != nullptr && character == player});
    }

    MainCharacterSaving& saving = MainCharacterSaving::Instance();
    // With characters but no playable one, the heal is saved here and the loop below still runs
    // for the characters found; the callback then comes at the end. Only an empty list ends the
    // use early.
    if (characters.empty() || player == nullptr) {
        saving.AddHealableHealth(heal);
        saving.Save();
        if (characters.empty()) {
            if (callback) callback(true);
            return;
        }
    }
    // Without a playable character the saved health has already taken the heal, so the use counts
    // even if nobody in the list is alive.
    bool isTaken = player == nullptr;
    for (const HealableCharacterInfo& info : characters) {
        // A character destroyed by an earlier heal's handlers is skipped.
        MainCharacter* character = info.mainCharacter.Get();
        if (character == nullptr) continue;
        // Read before the heal, because handlers run by AddHealth may destroy the character. One
        // living character is enough: one dead and one alive give true. A dead one is still passed
        // the heal, and its own component decides what to do with it.
        if (character->IsAlive) isTaken = true;
        info.healable->AddHealth(heal);
    }
    if (callback) callback(isTaken);
}

const Core::CommonInteractionData& HealingController::InteractedObjectData() {
    // Built on demand, so the settings are read at the first request and once more after a static
    // reset.
    if (!interactedObjectData_)
        interactedObjectData_ = std::make_unique<Core::CommonInteractionData>(
            Core::CommonObjectsData::GetInteractableData(Behaviour::InteractionType::FirstAidHeal));
    return *interactedObjectData_;
}

}  // namespace Units

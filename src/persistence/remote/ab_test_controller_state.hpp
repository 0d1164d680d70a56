#pragma once
// The cache slots of AbTestController and the readers its accessors share.
// Included only by the .cpp files that define accessors (this one and the
// access/<folder>_remote_config_access.cpp files).
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "persistence/json/fyrn_json.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace Persistence {

struct AbTestController::State {
    // Kept across Dispose.
    Shared<Vip::Configs::VipRemoteConfig> vipRemoteInfo;
    Shared<Progression::CartoonRemoteConfig> cartoonRemoteConfig;
    // Emptied by Dispose.
    Shared<Base::BuildingRemoteInfoList> buildingRemoteInfoList;
    Shared<Missions::MissionChapterList> missionChapterList;
    Shared<Crafting::ResourceConvertSettings> resourceConvertSettings;
    Shared<Base::SiegeHordeRemoteInfo> siegeHordeRemoteInfo;
    Shared<Level::PlayerDifficultyInfo> playerDifficultyInfo;
    Shared<std::map<std::string, Level::ZombieRemoteInfo>> zombieRemoteConfigByUnitKey;
    Shared<Level::ZombiesRemoteConfig> zombiesRemoteConfig;
    Shared<Level::IgnoreLevelOverridingsRemoteInfo> ignoreLevelOverridingsRemoteInfo;
    Shared<Combat::WeaponRemoteConfigList> weaponRemoteConfigList;
    Shared<Inventory::BackpackInteractionsRemoteSettings> backpackInteractionsRemoteSettings;
    Shared<Inventory::NonRemovableBackpackItemsRemoteInfo> nonRemovableBackpackItemsRemoteInfo;
    Shared<Base::TradingRemoteInfo> tradingRemoteInfo;
    Shared<Missions::DailyMissionsRemoteInfo> dailyMissionsRemoteInfo;
    Shared<Base::IdleRewardsRemoteInfo> idleRewardsRemoteInfo;
    Shared<Combat::ClothesRemoteConfigList> clothesRemoteConfigLists;
    Shared<WorldMap::MapFogRemoteInfo> mapFogRemoteInfo;
    std::optional<Units::VignetteRemoteInfo> vignetteRemoteInfo;
    std::optional<Inventory::ItemsValuesList> itemsValuesList;
    Shared<Combat::WeaponsSlotsRemoteInfo> weaponsSlotsRemoteInfo;
    Shared<Offers::BundlesRemoteConfigs> bundlesRemoteConfigs;
    Shared<LevelObjects::RemoteStoryPacksSettings> remoteStoryPacksSettings;
};

namespace remote_detail {

// The serializer flag of FyrnJson: the engine's JSON utility, or the package.
inline constexpr bool kEngine = true;
inline constexpr bool kPackage = false;

// The live record: the SDK's, or one at its defaults (as
// NuvoKitDefaultConfig::Config, but by reference: an accessor reads one
// value at once and need not copy all 53).
inline const NuvoKit::NuvoKitGameConfig& Config() {
    if (const NuvoKit::NuvoKitGameConfig* live = NuvoKit::NuvoKitSdk::GameConfig()) return *live;
    static const NuvoKit::NuvoKitGameConfig defaults;
    return defaults;
}

// The key's text parsed into a new T (T's defaults for a missing or
// unreadable text).
template <class T>
std::shared_ptr<T> Parse(const std::string& text, bool shouldUseEngineJson) {
    return std::make_shared<T>(FyrnJson::GetFromJson(text, T{}, shouldUseEngineJson));
}

// The slot's record; parsed from the text and kept when the slot is empty.
template <class T>
std::shared_ptr<T> Cached(std::shared_ptr<T>& slot, const std::string& text, bool shouldUseEngineJson) {
    if (!slot) slot = Parse<T>(text, shouldUseEngineJson);
    return slot;
}

// A record that parses its own text (NuvoKit::INuvoKitTextCustomParser),
// made anew and filled from the text.
template <class T>
std::shared_ptr<T> ParseOwn(const std::string& text) {
    auto record = std::make_shared<T>();
    record->CreateObject(text);
    return record;
}

// The slot's self-parsing record. Only a record whose parse completed is
// kept: T::TryCreateObject(text) fills a record made apart from the slot and
// tells whether the text read. A text that does not read (T logged its
// error), or a parse that throws part-way (logged here, one line in the
// form of FyrnJson's), gives a record at its defaults that is not kept, so
// the next read parses the SDK's value again.
template <class T>
std::shared_ptr<T> CachedOwn(std::shared_ptr<T>& slot, const std::string& text) {
    if (slot) return slot;
    auto record = std::make_shared<T>();
    bool completed = false;
    try {
        completed = record->TryCreateObject(text);
    } catch (const std::exception& e) {
        FyrnJson::LogError(Engine::TypeRegistry::FullNameOf<T>(), e.what());
    }
    if (!completed) return std::make_shared<T>();
    slot = std::move(record);
    return slot;
}

}  // namespace remote_detail

}  // namespace Persistence

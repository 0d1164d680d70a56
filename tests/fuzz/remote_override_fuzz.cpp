// libFuzzer target of the remote override file and of every accessor that
// reads the values it sets: the input is the file nuvokit_remote_config.json
// over the content's remote defaults; the record it gives is what the SDK
// holds, and each of the 53 accessors (and the unit-key map) reads its value
// from it, with every cache empty.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_files.hpp"
#include "fuzz/fuzz_platform.hpp"
#include "persistence/model/null_zombie_keys_check.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "world_map/model/level_locations_infos.hpp"

namespace {

using A = Persistence::AbTestController;

// The values are thrown away, since the read itself is the test. Nothing here catches, so an
// accessor that throws on an odd value ends the run. The caller must first have set the record and
// emptied the caches.
void ReadEveryKey() {
    A::LevelLocationsInfo();
    A::MissionChapterList();
    A::LevelsRemoteInfoJson();
    A::PlayerDifficultyInfo();
    A::VipRemoteInfo();
    A::ZombiesRemoteConfig();
    A::TemporaryLocationsRemoteInfo();
    A::PlayerBaseStorageInfo();
    A::CraftedItemsRemoteSettings();
    A::BuildingRemoteInfoList();
    A::ResourceConvertSettings();
    A::RefreshingLocationsSettings();
    A::BackpackInteractionsRemoteSettings();
    A::CartoonRemoteConfig();
    A::IsInteractInAttackZoneEnabled();
    A::IsSoundsEnabled();
    A::ShouldStackFireModificator();
    A::EnergyRemoteInfo();
    A::MissionActionRemoteInfo();
    A::PlayerSkillsRemoteSettings();
    A::WeaponRemoteConfigs();
    A::ClothesRemoteConfigs();
    A::GameRemoteConfig();
    A::StacksRemoteInfo();
    A::FortuneWheelRemoteInfo();
    A::TutorialRemoteInfos();
    A::SiegeHordeRemoteInfo();
    A::PlayerBaseRewardChestRemoteInfo();
    A::SpellBooksGenerationConfigs();
    A::RewardAidKitRemoteInfo();
    A::BunkerRemoteSettings();
    A::MissionNumberForCanDeleteFromBackpack();
    A::IsTryCraftButtonEnabled();
    A::RandomLevelLootList();
    A::IgnoreLevelOverridingsRemoteInfo();
    A::NonRemovableBackpackItemsRemoteInfo();
    A::BundlesRemoteConfigs();
    A::TradingRemoteInfo();
    A::DailyMissionsRemoteInfo();
    A::IdleRewardsRemoteInfo();
    A::RemoteChangeLevelObjects();
    A::ShouldUseNewForceOnDeathLogic();
    A::ShouldShowRepairAllButton();
    A::MapFogRemoteInfo();
    A::VignetteRemoteInfo();
    A::WeaponsSlotsRemoteInfo();
    A::PlayerAbilitiesConfigs();
    A::SpellsConfig();
    A::IsSwapSurvivorsInteractions();
    A::IsDailyMissionsButtonAvailable();
    A::IsEquipWeaponTutorialAvailable();
    A::RemoteStoryPacksSettings();
    A::ItemsValuesList();
    // The unit-key map, read on top of the 53 accessors above.
    A::ZombieRemoteConfigByUnitKey();
}

}  // namespace

// The order matters: the platform is reset, the file written and loaded, the record handed to the
// SDK, the caches emptied, and only then are the keys read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartInput();
    const std::filesystem::path file = Fuzz::ScratchDir() / "nuvokit_remote_config.json";
    // The path is the same for every input, and WriteFile truncates, so no bytes of a longer
    // earlier input remain. An empty input gives an empty file, not a missing one.
    Fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    NuvoKit::NuvoKitRemoteConfigLoad load = NuvoKit::NuvoKitRemoteConfig::Load("remote/defaults.json", file);
    // Summary and Details run only to put the loaded result through their text building; what they
    // return is dropped.
    NuvoKit::NuvoKitRemoteConfig::Summary(load, "remote/defaults.json", file);
    NuvoKit::NuvoKitRemoteConfig::Details(load);
    NuvoKit::NuvoKitSdk::SetGameConfig(load.config);
    // Must stand between SetGameConfig and the reads, or a value cached earlier could be read in
    // place of the one this input sets.
    A::Dispose();
    ReadEveryKey();
    // Checks the loaded record directly, not through the accessors. The predicate answers true for
    // a key with a non-empty unitKey and false for an empty one.
    Persistence::CheckNullZombieKeys(load.config, [](const Level::EnemyTypeKey& key) { return !key.unitKey.empty(); });
    return 0;
}

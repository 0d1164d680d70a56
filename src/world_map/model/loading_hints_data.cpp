/*
 * Builds the texts and icons of loading hints from game data at the time of each call, and picks
 * which hint entry to show. The hint kinds keep just a type value and look up its record, so null
 * from a lookup becomes an empty icon or title here. The entry pointers handed out point into the
 * table itself and last only as long as its entries.
 */
#include "world_map/model/loading_hints_data.hpp"

#include <iterator>

#include "base/model/buildings_infos.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/model/common_objects_data.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/random.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace WorldMap {
namespace {

using FyrnCommon::Extensions::StringExtensions;

// Gives the enum value's name for error texts, or its number when it has no name: an unnamed value
// 42 becomes "42".
template <class E>
std::string Named(E value) {
    const std::string_view name = Engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// The building's UI record; none, with one error when asked to, when the
// catalogue has no entry for it.
const Base::BuildingUiInfo* BuildingUi(Base::BuildingType type, const char* kind, bool logMissing) {
    // The result points into the catalogue's own record, so nothing is copied and callers must
    // test it for null.
    if (const Base::BuildingDefaultInfo* info = Base::BuildingsInfos::GetBuildingInfo(type)) return &info->uiInfo;
    if (logMissing)
        Engine::Log::Error(std::string(kind) + ": no building info for " + Named(type) + "; the hint has no title");
    return nullptr;
}

}  // namespace

Engine::Ref<Engine::Sprite> BuildingInfoHint::Icon() const {
    // Icon passes false and Title true, so a window that asks for both gets one error about a
    // missing building, not two.
    const Base::BuildingUiInfo* ui = BuildingUi(buildingType, "BuildingInfoHint", false);
    return ui != nullptr ? ui->icon : Engine::Ref<Engine::Sprite>();
}

std::string BuildingInfoHint::Title() const {
    const Base::BuildingUiInfo* ui = BuildingUi(buildingType, "BuildingInfoHint", true);
    return ui != nullptr ? ui->UpperCaseName() : std::string();
}

Engine::Ref<Engine::Sprite> UpgradeBuildingHint::Icon() const {
    const Base::BuildingUiInfo* ui = BuildingUi(buildingType, "UpgradeBuildingHint", false);
    return ui != nullptr ? ui->upgradeIcon : Engine::Ref<Engine::Sprite>();
}

std::string UpgradeBuildingHint::Title() const {
    const Base::BuildingUiInfo* ui = BuildingUi(buildingType, "UpgradeBuildingHint", true);
    // The prefix is added only when a record exists, so a missing building gives an empty title
    // instead of a lone "UPGRADE ".
    return ui != nullptr ? "UPGRADE " + ui->UpperCaseName() : std::string();
}

std::string CraftItemHint::Title() const {
    if (const Core::ItemGroupData* group = Core::CommonObjectsData::GetItemGroupData(craftItemType))
        return "CRAFTING " + StringExtensions::ToUpperInvariant(group->manyName);
    Engine::Log::Error("CraftItemHint: no item group for " + Named(craftItemType) + "; the hint has no title");
    return {};
}

Engine::Ref<Engine::Sprite> LocationHint::Icon() const {
    const LocationInfo* info = LevelLocationsData::GetLocationInfo(locationType);
    return info != nullptr ? info->locationMissionIcon : Engine::Ref<Engine::Sprite>();
}

std::string LocationHint::Title() const {
    if (const LocationInfo* info = LevelLocationsData::GetLocationInfo(locationType)) return info->LocationNameUpper();
    Engine::Log::Error("LocationHint: no location info for " + Named(locationType) + "; the hint has no title");
    return {};
}

std::vector<std::string> LoadingHintsData::AllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(hintInfosByKeys.size());
    // The map is sorted by key, so the keys come out in ascending order.
    for (const auto& [key, info] : hintInfosByKeys) keys.push_back(key);
    return keys;
}

const HintInfo* LoadingHintsData::GetRandomHintInfo() const {
    // This must come before the draw: in an empty map begin() equals end(), which may not be
    // dereferenced.
    if (hintInfosByKeys.empty()) {
        Engine::Log::Error("LoadingHintsData: the table of hints is empty");
        return nullptr;
    }
    auto it = hintInfosByKeys.begin();
    // The offset has to stay below the size: with 3 entries 0 to 2 are valid, while 3 would reach
    // end(). A map iterator moves one entry at a time, so the cost grows with the table.
    std::advance(it, Engine::Random::Range(0, static_cast<int>(hintInfosByKeys.size())));
    return &it->second;
}

const HintInfo* LoadingHintsData::GetHintInfoByKey(const std::string& key) const {
    if (auto it = hintInfosByKeys.find(key); it != hintInfosByKeys.end()) return &it->second;
    Engine::Log::Error("LoadingHintsData: no hint with key " + Engine::Log::Printable(key) +
                       "; a random hint is shown");
    // With an empty table this logs a second error and returns null, so callers still need a null
    // check.
    return GetRandomHintInfo();
}

}  // namespace WorldMap

#pragma once
// LoadingHintsData: the gameplay hints that the hint loading window shows
// while a scene loads (a settings asset reached as a singleton): a table of
// hint entries by key. A story chapter may name the entry shown while it is
// current (its HintInfoKey); otherwise a random entry is shown.
//
// An entry holds one hint of a kind (IHint): an icon, a title and a
// description. CustomHint gives its own three; the other kinds build the
// icon and the title from game data, so they stay in step with it:
//   BuildingInfoHint: the building's UI icon and upper-case name (empty
//     when it has none), from BuildingsInfos;
//   UpgradeBuildingHint: the building's upgrade icon and "UPGRADE " with
//     its upper-case name;
//   CraftItemHint: its own icon and "CRAFTING " with the upper-case plural
//     name of the craft item group, from CommonObjectsData;
//   LocationHint: the location's mission icon and upper-case name, from
//     LevelLocationsData.
// A kind whose data has no entry for its building, group or location shows
// no icon and an empty title, and its Title logs one error naming what is
// missing.
//
// Lookups never fail: an empty table gives none (one error), and a key that
// is not in the table gives a random entry (one error naming the key).
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/model/vocabulary/building_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "crafting/model/vocabulary/craft_item_type.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class IHint {
public:
    virtual ~IHint() = default;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
};

class CustomHint : public IHint {
public:
    Engine::Ref<Engine::Sprite> hintIcon;
    std::string title;
    std::string description;

    Engine::Ref<Engine::Sprite> Icon() const override { return hintIcon; }
    std::string Title() const override { return title; }
    std::string Description() const override { return description; }

    BOOST_DESCRIBE_CLASS(CustomHint, (), (hintIcon, title, description), (), ())
};

class BuildingInfoHint : public IHint {
public:
    Base::BuildingType buildingType = Base::BuildingType::None;
    std::string description;

    Engine::Ref<Engine::Sprite> Icon() const override;
    std::string Title() const override;
    std::string Description() const override { return description; }

    BOOST_DESCRIBE_CLASS(BuildingInfoHint, (), (buildingType, description), (), ())
};

class UpgradeBuildingHint : public IHint {
public:
    Base::BuildingType buildingType = Base::BuildingType::None;
    std::string description;

    Engine::Ref<Engine::Sprite> Icon() const override;
    std::string Title() const override;
    std::string Description() const override { return description; }

    BOOST_DESCRIBE_CLASS(UpgradeBuildingHint, (), (buildingType, description), (), ())
};

class CraftItemHint : public IHint {
public:
    Crafting::CraftItemType craftItemType = Crafting::CraftItemType::None;
    std::string description;
    Engine::Ref<Engine::Sprite> icon;

    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    std::string Title() const override;
    std::string Description() const override { return description; }

    BOOST_DESCRIBE_CLASS(CraftItemHint, (), (craftItemType, description, icon), (), ())
};

class LocationHint : public IHint {
public:
    LocationType locationType = LocationType::None;
    std::string descriptionHint;

    Engine::Ref<Engine::Sprite> Icon() const override;
    std::string Title() const override;
    std::string Description() const override { return descriptionHint; }

    BOOST_DESCRIBE_CLASS(LocationHint, (), (locationType, descriptionHint), (), ())
};

struct HintInfo {
    std::shared_ptr<IHint> hint;
};
BOOST_DESCRIBE_STRUCT(HintInfo, (), (hint))

class LoadingHintsData : public FyrnCommon::Singleton::SettingsAssetSingleton<LoadingHintsData> {
public:
    std::map<std::string, HintInfo> hintInfosByKeys;

    std::vector<std::string> AllKeys() const;
    // One entry drawn with equal chance among all (the shared random source);
    // none when the table is empty.
    const HintInfo* GetRandomHintInfo() const;
    // The entry of the key; a random one when the key is not in the table.
    const HintInfo* GetHintInfoByKey(const std::string& key) const;

    BOOST_DESCRIBE_CLASS(LoadingHintsData, (), (hintInfosByKeys), (), ())
};

}  // namespace WorldMap

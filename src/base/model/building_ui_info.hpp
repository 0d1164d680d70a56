#pragma once
// BuildingUiInfo: how a base building is shown: its pictures, its name (one
// and many), its description, and whether it has no visible form on the
// base. One record per building type in BuildingsInfos.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Base {

struct BuildingUiInfo {
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::Sprite> upgradeIcon;
    std::string name;
    std::string pluralName;
    std::string description;
    bool isInvisibleBuilding = false;

    const std::string& Name() const { return name; }
    std::string UpperCaseName() const;
    // The plural name when count > 1, else the name.
    const std::string& GetName(int count) const { return count > 1 ? pluralName : name; }
};
BOOST_DESCRIBE_STRUCT(BuildingUiInfo, (), (icon, upgradeIcon, name, pluralName, description, isInvisibleBuilding))

}  // namespace Base

/*
 * Looks up a building type's settings in the singleton asset and upper-cases building names for
 * display.
 */
#include "base/model/buildings_infos.hpp"

#include "core/extensions/string_extensions.hpp"

namespace Base {

std::string BuildingUiInfo::UpperCaseName() const {
    return FyrnCommon::Extensions::StringExtensions::ToUpperInvariant(name);
}

const BuildingDefaultInfo* BuildingsInfos::GetBuildingInfo(BuildingType buildingType) {
    const BuildingsInfos* self = Instance();
    if (self == nullptr) return nullptr;
    // The result points into the asset's own map, so nothing is copied.
    auto it = self->buildingFullInfos.find(buildingType);
    return it == self->buildingFullInfos.end() ? nullptr : &it->second;
}

}  // namespace Base

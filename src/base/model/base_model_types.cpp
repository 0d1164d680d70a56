/*
 * Registers BuildingInfo as an implementation of IBuildingInfo, so rules held through the
 * interface can be named by class.
 */
#include "base/model/base_model_types.hpp"

#include "base/model/building_info.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Base {

void RegisterBaseModelTypes() {
    Engine::RegisterRecord<Buildings::BuildingInfo, Buildings::IBuildingInfo>("Buildings.BuildingInfo");
}

}  // namespace Base

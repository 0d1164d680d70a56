#include "base/base_types.hpp"

#include "base/building_info.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Base {

void RegisterBaseTypes() {
    Engine::RegisterRecord<Buildings::BuildingInfo, Buildings::IBuildingInfo>("Buildings.BuildingInfo");
}

}  // namespace Base

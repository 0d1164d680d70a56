#pragma once
// SaveLevelObjectsController: authored lists of a level, the health
// components whose state is saved and the level's quest items. Its
// authoring step fills the health list with every health component under
// the controller; nothing reads the lists during play.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "level/base_level_controller.hpp"
#include "platform/object/object.hpp"

namespace Units {
class HealthUnitComponent;
}

namespace Level {

class SaveLevelObjectsController : public BaseLevelController {
public:
    std::vector<Engine::Ref<Units::HealthUnitComponent>> saveHealthUnitsComponents;
    Base::ItemsList questItems;

    const std::vector<Engine::Ref<Units::HealthUnitComponent>>& SaveHealthUnitsComponents() const {
        return saveHealthUnitsComponents;
    }
    void FillAllEditor(const std::string& levelKey) override;

    BOOST_DESCRIBE_CLASS(SaveLevelObjectsController, (BaseLevelController), (saveHealthUnitsComponents, questItems), (),
                         ())
};

}  // namespace Level

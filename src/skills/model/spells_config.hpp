#pragma once
// SpellsConfig: the spells ("spells_configs"): whether they exist, the base
// number of spell slots, the item-key pairs that the save migration uses to
// replace old spell and book keys, the configured spells (held by
// reference, each naming its configuration class), and the drag settings of
// the spells tab. The spell configurations come with the skills.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "ui/model/slide_slot_settings.hpp"

namespace Skills {

// One configured spell.
class ISpellCreator {
public:
    virtual ~ISpellCreator() = default;
};

struct SaveUpgradeEntity {
    std::string sourceItem;
    std::string targetItem;
};
BOOST_DESCRIBE_STRUCT(SaveUpgradeEntity, (), (sourceItem, targetItem))

struct SpellsConfig {
    bool isEnabled = false;
    int activeSlotsAmount = 0;
    std::vector<SaveUpgradeEntity> saveUpgradeEntities;
    std::vector<std::shared_ptr<ISpellCreator>> spells;
    UI::SlideSlotSettings::RemoteSettings slideSlotSettings;
};
BOOST_DESCRIBE_STRUCT(SpellsConfig, (), (isEnabled, activeSlotsAmount, saveUpgradeEntities, spells, slideSlotSettings))

}  // namespace Skills

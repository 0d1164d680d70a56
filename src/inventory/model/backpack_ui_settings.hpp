#pragma once
// BackpackUiSettings: the slot views of the backpack windows: the default
// slot template and the templates of the kinds that need their own, the
// templates of the special slots (an empty slot, a locked one, the place of
// a bag when none is worn, the hint that a bigger bag is needed, a
// placeholder, a placeholder hinting at a storage upgrade), one icon per
// storage and the announcer of quest items. A window makes a slot of an
// unset template as a plain slot object (windows/backpack/simple_backpack_slot.hpp).
#include <boost/describe/class.hpp>
#include <map>

#include "inventory/model/storage_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

struct BackpackUiSettings {
    Engine::Ref<Engine::GameObject> slotTemplate;
    std::map<BackpackItemType, Engine::Ref<Engine::GameObject>> overridenSlotTemplates;
    Engine::Ref<Engine::GameObject> EmptySlotTemplate;
    Engine::Ref<Engine::GameObject> EmptyLockedSlotTemplate;
    Engine::Ref<Engine::GameObject> NoBackpackSlotTemplate;
    Engine::Ref<Engine::GameObject> NeedABiggerBackpackSlotTemplate;
    Engine::Ref<Engine::GameObject> FakeSlotTemplate;
    Engine::Ref<Engine::GameObject> NeedAStorageUpgradeFakeSlotTemplate;
    std::map<StorageType, Engine::Ref<Engine::Sprite>> StorageIcons;
    Engine::Ref<Engine::GameObject> QuestItemAnnouncerTemplate;

    // The kind's own slot template, else the default one.
    Engine::Ref<Engine::GameObject> GetSlotTemplate(BackpackItemType itemType) const {
        auto it = overridenSlotTemplates.find(itemType);
        return it != overridenSlotTemplates.end() ? it->second : slotTemplate;
    }
};
BOOST_DESCRIBE_STRUCT(BackpackUiSettings, (),
                      (slotTemplate, overridenSlotTemplates, EmptySlotTemplate, EmptyLockedSlotTemplate,
                       NoBackpackSlotTemplate, NeedABiggerBackpackSlotTemplate, FakeSlotTemplate,
                       NeedAStorageUpgradeFakeSlotTemplate, StorageIcons, QuestItemAnnouncerTemplate))

}  // namespace Inventory

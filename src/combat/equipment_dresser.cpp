#include "combat/equipment_dresser.hpp"

#include <map>

#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

struct Equipment {
    EquipmentDresser::Items clothes;
    std::map<EquipmentType, EquipmentDresser::Items> items;
};

Equipment& Equipped() {
    static Equipment equipment;
    static const bool registered = Engine::StaticReset::Register([] { equipment = Equipment{}; });
    (void)registered;
    return equipment;
}

}  // namespace

EquipmentDresser::Items EquipmentDresser::GetAllEquippedClothes() { return Equipped().clothes; }

EquipmentDresser::Items EquipmentDresser::GetAllEquippedItems(EquipmentType equipmentType) {
    auto it = Equipped().items.find(equipmentType);
    return it == Equipped().items.end() ? Items{} : it->second;
}

EquipmentDresser::Items EquipmentDresser::GetAllEquippedItems() {
    Items all;
    for (const auto& [type, items] : Equipped().items) all.insert(all.end(), items.begin(), items.end());
    all.insert(all.end(), Equipped().clothes.begin(), Equipped().clothes.end());
    return all;
}

std::shared_ptr<Inventory::IBackpackItem> EquipmentDresser::GetEquippedItem(EquipmentType equipmentType) {
    auto it = Equipped().items.find(equipmentType);
    return it == Equipped().items.end() || it->second.empty() ? nullptr : it->second.front();
}

void EquipmentDresser::SetEquippedClothes(Items items) { Equipped().clothes = std::move(items); }
void EquipmentDresser::SetEquippedItems(EquipmentType equipmentType, Items items) {
    Equipped().items[equipmentType] = std::move(items);
}

}  // namespace Combat

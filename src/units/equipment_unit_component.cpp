/*
 * Turns an equipped item into a Cloth object on a unit's body and destroys it again. Creation
 * checks the item's visual info, then the unit's skinned mesh, then the cloth template, and
 * instantiates only when all are there, so a refused item leaves no object behind. The caller
 * keeps the returned cloth and passes it to DestroyItem when the visual is to go.
 */
#include "units/equipment_unit_component.hpp"

#include "combat/model/visual_equipment_info.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/format.hpp"
#include "units/base_object.hpp"

namespace Units::EquipmentVisuals {
namespace {

// Recurses through the children of children, so nested parts of a cloth change layer along with
// the top object.
void SetLayerRecursively(Engine::Transform* transform, int layer) {
    transform->gameObject()->SetLayer(layer);
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i), layer);
}

}  // namespace

bool TryCreateItem(BaseObject* unit, const Inventory::IBackpackItem* item, Engine::Transform* clothesParent,
                   Combat::Cloth*& cloth) {
    // Cleared first, so that a false return leaves the caller with null and not an old pointer.
    cloth = nullptr;
    // A null item casts to null and fails here like an item of a class that cannot be equipped.
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item);
    if (equippable == nullptr || !equippable->HasVisualEquipInfo()) return false;
    const Combat::VisualEquipmentInfo* info = equippable->VisualEquipInfo();
    UnitModel* model = unit != nullptr ? unit->GetUnitModel() : nullptr;
    Engine::SkinnedMeshRenderer* renderer = model != nullptr ? model->SkinnedMeshRenderer() : nullptr;
    if (info == nullptr || renderer == nullptr) return false;
    // An empty template name skips the load and ends in the same error as a template without a
    // Cloth.
    Engine::GameObject* templateObject =
        info->clothesTemplate.empty() ? nullptr : Engine::Resources::LoadTemplate(info->clothesTemplate);
    Combat::Cloth* templateCloth = templateObject != nullptr ? templateObject->GetComponent<Combat::Cloth>() : nullptr;
    if (templateCloth == nullptr) {
        Engine::Log::Error(Engine::Format("VisualEquipmentInfo is null for equipment type {0}",
                                          std::string(Engine::EnumName(equippable->EquipmentType()))));
        return false;
    }
    cloth = Engine::Instantiate(templateCloth);
    cloth->Apply(renderer, clothesParent);
    SetLayerRecursively(cloth->transform(), Engine::LayerMask::NameToLayer("Player"));
    return true;
}

// Accepts null. The whole game object goes, not just its Cloth component.
void DestroyItem(Combat::Cloth* cloth) {
    if (cloth != nullptr) Engine::Destroy(cloth->gameObject());
}

}  // namespace Units::EquipmentVisuals

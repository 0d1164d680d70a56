/*
 * Gives static, read-only access to the common objects settings. Every accessor starts at Data(),
 * which looks up the singleton and logs when it is absent, then turns a null result into a neutral
 * value of its own return type. Templates and lists come back by value, while the other records
 * come back as references or pointers into the settings and last only as long as those do.
 */
#include "core/model/common_objects_data.hpp"

#include <string>

#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core {
namespace {

const CommonObjectsData* Data() {
    const CommonObjectsData* self = CommonObjectsData::Instance();
    if (self == nullptr) Engine::Log::Error("CommonObjectsData: there are no common objects settings");
    return self;
}

}  // namespace

Engine::Ref<Units::MainCharacter> CommonObjectsData::PlayerPreviewTemplate() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->playerPreviewTemplate : Engine::Ref<Units::MainCharacter>();
}

Engine::Ref<Behaviour::UnitObjectUi> CommonObjectsData::UnitObjectUiTemplate() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->unitObjectUiTemplate : Engine::Ref<Behaviour::UnitObjectUi>();
}

// Without settings the level is 0, the same as the field's default, so the result alone does not
// tell the two cases apart.
int CommonObjectsData::UnlockMapLevel() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->unlockMapLevel : 0;
}

Engine::Ref<Behaviour::ModificatorsOnUnitGroupView> CommonObjectsData::ModificatorsOnUnitGroupView() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->modificatorsOnUnitGroupView : Engine::Ref<Behaviour::ModificatorsOnUnitGroupView>();
}

Engine::Ref<Engine::GameObject> CommonObjectsData::BlackoutTemplate() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->blackoutTemplate : Engine::Ref<Engine::GameObject>();
}

// The Core:: qualifier is needed: inside the class the bare name finds this method, not the type.
const Core::AdsViewsInfo& CommonObjectsData::AdsViewsInfo() {
    // Returned by reference, so it has to outlive the call; all callers without settings share
    // this one const record.
    static const Core::AdsViewsInfo none;
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->adsViewsInfo : none;
}

Engine::Ref<WorldMap::BaseWorldPositionLinkedUiElement> CommonObjectsData::NotificationItemTemplate() {
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->notificationItemTemplate : Engine::Ref<WorldMap::BaseWorldPositionLinkedUiElement>();
}

const Core::AiBehaviourCommonData& CommonObjectsData::AiBehaviourCommonData() {
    static const Core::AiBehaviourCommonData none;
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->aiBehaviourCommonData : none;
}

// The result holds copies, so a caller may sort or edit it without touching the settings. A group
// with both kinds set appears here and in GetBackpackItemGroups.
std::vector<Core::ItemGroupData> CommonObjectsData::GetCraftItemGroups() {
    std::vector<Core::ItemGroupData> groups;
    if (const CommonObjectsData* self = Data())
        for (const Core::ItemGroupData& group : self->itemsGroupData)
            if (group.craftItemType != Crafting::CraftItemType::None) groups.push_back(group);
    return groups;
}

std::vector<Core::ItemGroupData> CommonObjectsData::GetBackpackItemGroups() {
    std::vector<Core::ItemGroupData> groups;
    if (const CommonObjectsData* self = Data())
        for (const Core::ItemGroupData& group : self->itemsGroupData)
            if (group.backpackItemType != Inventory::BackpackItemType::None) groups.push_back(group);
    return groups;
}

// Points into itemsGroupData, so changing that vector can leave the pointer dangling. Null means
// no settings, which logs, or no match, which does not. Asking for None finds the first group
// without a craft kind, if there is one.
const Core::ItemGroupData* CommonObjectsData::GetItemGroupData(Crafting::CraftItemType craftItemType) {
    if (const CommonObjectsData* self = Data())
        for (const Core::ItemGroupData& group : self->itemsGroupData)
            if (group.craftItemType == craftItemType) return &group;
    return nullptr;
}

const Core::CommonInteractionData& CommonObjectsData::GetInteractableData(Behaviour::InteractionType interactionType) {
    static const Core::CommonInteractionData none;
    const CommonObjectsData* self = Data();
    if (self == nullptr) return none;
    auto it = self->interactedObjectDatas.find(interactionType);
    if (it != self->interactedObjectDatas.end()) return it->second;
    std::string name(Engine::EnumName(interactionType));
    // A value without a name is logged by its number, so 99 would appear as "99" rather than as a
    // blank.
    if (name.empty()) name = std::to_string(static_cast<int>(interactionType));
    Engine::Log::Error("CommonObjectsData: no interaction data for " + name);
    return none;
}

const Core::CommonInteractionData& CommonObjectsData::GetAdsInteractionData() {
    static const Core::CommonInteractionData none;
    const CommonObjectsData* self = Data();
    return self != nullptr ? self->adsInteractionData : none;
}

}  // namespace Core

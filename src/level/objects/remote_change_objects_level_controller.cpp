/*
 * Applies remotely supplied records to the base's buildings, survivor spots and linked level
 * objects. Initialize indexes the building records by part key, then makes three passes: buildings
 * already tracked, survivor spots, linked objects. Buildings added later reach the same
 * ChangeBuilding through a subscription. A record goes through IsSound before its first setter
 * runs, so a rejected one leaves no half-changed object. Rescale comes last for an object, because
 * it puts a new parent above the transform and so changes what its local position is relative to.
 */
#include "level/objects/remote_change_objects_level_controller.hpp"

#include <cmath>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "base/player_base_upgradable_object_unit_component.hpp"
#include "core/extensions/game_object_extensions.hpp"
#include "level/level.hpp"
#include "level/level_object_link_holder.hpp"
#include "level/model/i_level_objects_controller.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"

namespace Level {
namespace {

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A record's values that would break its object: a position or a turn that
// is no number, a rescale by 0 or less. Logs one error naming the object.
bool IsSound(const std::string& what, const glm::vec3& position, bool rotate, const glm::vec3& rotation, bool rescale,
             float multiplier) {
    // Written as a negated comparison so that a NaN multiplier is caught here too; an infinite one
    // passes and is stopped by the finite check below.
    if (rescale && !(multiplier > 0.0f)) {
        Engine::Log::Error("remote_change_level_objects: " + what + " is not changed: its scale multiplier " +
                           std::to_string(multiplier) + " is not above 0");
        return false;
    }
    // The position is checked in every case because it is always written. Rotation and multiplier
    // count only when their flag asks for them, so a bad value that would not be used does not
    // block the record.
    if (!IsFinite(position) || (rotate && !IsFinite(rotation)) || (rescale && !std::isfinite(multiplier))) {
        Engine::Log::Error("remote_change_level_objects: " + what + " is not changed: its values are not numbers");
        return false;
    }
    return true;
}

}  // namespace

void RemoteChangeObjectsLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    BaseLevelController::Initialize(level, levelSaver);
    remoteChangeLevelObjects_ = Persistence::AbTestController::RemoteChangeLevelObjects();
    // emplace never replaces an entry, so without this a second Initialize would keep the earlier
    // records for keys that occur again.
    buildingsChangeInfos_.clear();
    if (remoteChangeLevelObjects_)
        for (const BaseBuildingChangeInfo& info : remoteChangeLevelObjects_->baseBuildingChangeInfos)
            buildingsChangeInfos_.emplace(info.buildingPart.partKey, info);  // the first of a key stays
    if (level == nullptr || !remoteChangeLevelObjects_) return;
    levelBaseLinksController_ = level->GetLevelController<LevelBaseLinksController>();
    // The level's objects controller, found as the level finds it: on the
    // level's object or below it.
    levelLinksController_ = level->gameObject()->GetComponentInChildren<ILevelObjectsController>();
    LevelBaseLinksController* links = levelBaseLinksController_.Get();
    if (links == nullptr) return;

    // Dead references give null here, which ChangeBuilding ignores.
    for (const BuildingTrackerInfo& info : links->BuildingTrackerInfos())
        for (const auto& object : info.baseObjects) ChangeBuilding(object.Get());
    // The handler captures this, so the subscription must not outlive the controller; OnDestroy
    // drops it.
    newBuildingAdded_ =
        links->OnNewBuildingAdded().Subscribe([this](Units::BaseObject* added) { ChangeBuilding(added); });

    for (const BaseSurvivorsChangeInfo& info : remoteChangeLevelObjects_->baseSurvivorsChangeInfos) {
        Engine::Transform* spot = links->GetSurvivalUnitTransform(info.survivorUnitType);
        if (spot == nullptr) continue;
        // Spots are never rescaled: false with 1.0 switches off both multiplier checks.
        if (!IsSound("the survivor spot of " + std::to_string(static_cast<int>(info.survivorUnitType)),
                     info.localPosition, info.shouldRewriteRotation, info.localRotation, false, 1.0f))
            continue;
        spot->SetLocalPosition(info.localPosition);
        if (info.shouldRewriteRotation) spot->SetLocalEulerAngles(info.localRotation);
    }
    ChangeCustomObjects();
}

// Safe to call for a building without a part or a record, which is left as it is. Position and
// rotation could be set repeatedly with the same result, but a rescale multiplies again and adds
// another parent on each call, so a building with a rescale record should pass through here once.
void RemoteChangeObjectsLevelController::ChangeBuilding(Units::BaseObject* building) {
    if (building == nullptr) return;
    auto* part = building->GetUnitComponent<Base::PlayerBaseUpgradableObjectUnitComponent>();
    if (part == nullptr) return;
    const auto found = buildingsChangeInfos_.find(part->PartLinkKey());
    if (found == buildingsChangeInfos_.end()) return;
    const BaseBuildingChangeInfo& info = found->second;
    if (!IsSound("the building part " + Engine::Log::Printable(part->PartLinkKey()), info.localPosition,
                 info.shouldRewriteRotation, info.localRotation, info.shouldRewriteScale, info.scaleMultiplayer))
        return;
    Engine::Transform* own = part->transform();
    // The parent is taken before Rescale, which would otherwise put the new scale parent in its
    // place. A fence at the root has no parent: its position and rotation are then skipped, while
    // the rescale still applies.
    Engine::Transform* moved = part->buildingType == Base::BuildingType::Fence ? own->parent() : own;
    if (moved != nullptr) {
        moved->SetLocalPosition(info.localPosition);
        if (info.shouldRewriteRotation) moved->SetLocalEulerAngles(info.localRotation);
    }
    // The scale goes to the part's own transform even for a fence, so the scale parent ends up
    // between the moved parent and the part.
    if (info.shouldRewriteScale) Rescale(*own, info.scaleMultiplayer);
}

// Needs remoteChangeLevelObjects_ to be set, as it is dereferenced unchecked; Initialize returns
// earlier when there is none.
void RemoteChangeObjectsLevelController::ChangeCustomObjects() {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // method ends.
    const std::string& levelKey = level.Get() != nullptr ? level->LevelKey() : std::string();
    for (const CustomObjectChangeInfoContainer& container : remoteChangeLevelObjects_->customObjectChangeInfos) {
        if (container.levelLink.levelKey != levelKey) continue;
        for (const CustomObjectChangeInfo& info : container.customObjectChangeInfos) {
            const std::string& key = info.levelObjectHolderLink.objectKey;
            // Without an objects controller each record of this level ends in the error below, as
            // if its key were unknown.
            LevelObjectLinkHolder* holder = levelLinksController_ != nullptr
                                                ? info.levelObjectHolderLink.GetObject(*levelLinksController_)
                                                : nullptr;
            if (holder == nullptr) {
                Engine::Log::Error("remote_change_level_objects: no object of level " +
                                   Engine::Log::Printable(levelKey) + " has the link key " +
                                   Engine::Log::Printable(key));
                continue;
            }
            if (!IsSound("the object " + Engine::Log::Printable(key), info.localPosition, info.shouldRewriteRotation,
                         info.localRotation, info.shouldRewriteScale, info.scaleMultiplayer))
                continue;
            Engine::Transform* changed = holder->transform();
            changed->SetLocalPosition(info.localPosition);
            if (info.shouldRewriteRotation) changed->SetLocalEulerAngles(info.localRotation);
            if (info.shouldEnableObject) holder->gameObject()->SetActive(true);
            if (info.shouldDisableObject) holder->gameObject()->SetActive(false);
            if (info.shouldRewriteScale) Rescale(*changed, info.scaleMultiplayer);
        }
    }
}

// For example, a transform of local scale 2 under an unscaled parent, with multiplier 1.5: the new
// parent takes scale 2, the transform's own scale becomes 1 when it is reparented and then 1.5, so
// it ends at 3 overall. A multiplier that is NaN, 0 or negative returns before any object is
// created.
Engine::Transform* RemoteChangeObjectsLevelController::Rescale(Engine::Transform& transform, float multiplier) {
    if (!(multiplier > 0.0f)) return nullptr;
    Engine::GameObject* scaleParent = Engine::GameObject::Create(transform.gameObject()->name() + SCALE_PARENT_SUFFIX);
    Engine::Transform* parent = scaleParent->transform();
    // The old parent must be read before the transform moves below the new one. The new object's
    // own pose need not be kept, since CopyFrom sets it next.
    parent->SetParent(transform.parent(), false);
    Helper::Extensions::CopyFrom(parent, &transform);
    transform.SetParent(parent, true);
    transform.SetLocalScale(transform.localScale() * multiplier);
    return parent;
}

void RemoteChangeObjectsLevelController::OnDestroy() { newBuildingAdded_ = {}; }

}  // namespace Level
